#pragma once

#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/fx/ParticleSystem.h"
#include "tests/roster/KitFixture.h"

// One script on the player's class of a kit and on its computer twin gives the same fight:
// the same hits, effects, launches, moves and sounds, with only the tag the launches aim at
// and the layers a burst meets swapped. A test file instantiates the side-symmetry test
// over its fighter ids.

namespace side_symmetry {

inline constexpr int kDefaultsKit = 0;  // the tests' kit of defaults, in place of a fighter id

struct Launch {
    std::string key;
    engine::Vector3 at;
    std::string tag;  // the side aimed at, as the player side names it
    float dmg;
    engine::Vector3 aim;
};

struct Outcome {
    std::vector<FakeOpponent::Hit> hits;
    std::vector<std::string> keys;
    std::vector<engine::Vector3> placed;
    std::vector<Launch> launches;
    std::vector<engine::Vector3> fighterAfterEachSkill;
    std::vector<bool> ownFrozenInCharges;
    std::vector<std::string> sounds;
    std::vector<std::string> voice;
    bool opponentFrozen = false;
};

}  // namespace side_symmetry

using side_symmetry::kDefaultsKit;
using side_symmetry::Outcome;

class SideSymmetryTest : public KitTest, public ::testing::WithParamInterface<int> {
protected:
    // The player side's names for what the computer side aims at.
    static std::string AsPlayerSide(const std::string& tag, bool playerSide) {
        if (playerSide) return tag;
        return tag == ObjTag::Player ? ObjTag::Enemy : (tag == ObjTag::Enemy ? ObjTag::Player : tag);
    }
    static std::string MaskName(int mask, bool playerSide) {
        const int own = engine::LayerMask::GetMask({playerSide ? "Enemy" : "Player", "Shoot"});
        return mask == own ? "the other side and its shots" : "mask " + std::to_string(mask);
    }

    // evading: the opponent steps out of every box's reach whenever the fighter moves.
    Outcome Play(bool playerSide, bool evading) {
        Restart();
        evading_ = evading;
        if (GetParam() == kDefaultsKit) {
            SpawnTestKit<PlayerDefaultsKit, NpcDefaultsKit>(DefaultsKit, playerSide, -3, 3);
        } else {
            SpawnFight(playerSide, GetParam(), -3, 3);
        }
        // Both fighters settled in their stance: the computer's turns to face its opponent.
        StepSeconds(1);
        Outcome outcome;
        fighter->animator->SetTrigger("Shoot");
        EXPECT_TRUE(StepRecording("Shoot1", 5, outcome));
        EXPECT_TRUE(StepRecording("Idle", 120, outcome));
        for (const char* skill : {"Ultimate", "AnotherSkill"}) {
            Request(skill);
            EXPECT_TRUE(
                StepRecording(std::string(skill) == "Ultimate" ? "InitUltimate" : "InitAnotherSkill", 5, outcome));
            outcome.ownFrozenInCharges.push_back(fighter->isFreezeeControll);
            EXPECT_TRUE(StepRecording(skill, 200, outcome)) << skill;
            EXPECT_TRUE(StepRecording("Idle", 300, outcome)) << skill;
            outcome.fighterAfterEachSkill.push_back(fighter->transform->position());
        }
        outcome.hits = opponent->hits;
        outcome.sounds = soundsFX;
        outcome.voice = Voice();
        outcome.opponentFrozen = opponent->isFreezeeControll;
        for (const Take& take : takes) {
            outcome.keys.push_back(take.key);
            if (!take.copy) continue;
            if (auto* shot = take.copy->GetComponent<ShootController>()) {
                outcome.launches.push_back({take.key, take.copy->transform->position(),
                                            AsPlayerSide(shot->tagTarget, playerSide), shot->dmg, Aim(shot->rig)});
            } else if (auto* skill = take.copy->GetComponent<SkillShoot>()) {
                outcome.launches.push_back({take.key, take.copy->transform->position(),
                                            AsPlayerSide(skill->tagTarget, playerSide), skill->dmgSkill,
                                            Aim(skill->rig)});
            } else if (auto* beam = take.copy->GetComponent<SkillOrvane>()) {
                outcome.launches.push_back({take.key, take.copy->transform->position(),
                                            AsPlayerSide(beam->tagTarget, playerSide), beam->dmgSkill, beam->dir});
            } else if (auto* burst = take.copy->GetComponent<SkillParticle>()) {
                outcome.launches.push_back({take.key, take.copy->transform->position(),
                                            MaskName(burst->PSystem->collision.collidesWith, playerSide),
                                            burst->dmgSkill, take.copy->transform->eulerAngles()});
            }
        }
        return outcome;
    }

    // Steps to the state, noting where each copy taken in a frame was placed by its end.
    bool StepRecording(const std::string& state, int maxFrames, Outcome& outcome) {
        engine::Vector3 last = fighter->transform->position();
        return StepUntil(
            [&] {
                const engine::Vector3 now = fighter->transform->position();
                if (evading_ && !(now == last)) PlaceOpponentX(now.x + 8);
                last = now;
                for (size_t i = outcome.placed.size(); i < takes.size(); ++i) {
                    outcome.placed.push_back(takes[i].copy ? takes[i].copy->transform->position()
                                                           : engine::Vector3::zero());
                }
                return State() == state;
            },
            maxFrames);
    }

    // The script on both sides, the opponent standing and then evading, with the same
    // outcome; landsHits: the kit lands hits of its own when the opponent stands.
    void ExpectTheSameFightOnBothSides(bool landsHits) {
        for (bool evading : {false, true}) {
            SCOPED_TRACE(evading ? "opponent evading" : "opponent standing");
            const Outcome player = Play(true, evading);
            const Outcome npc = Play(false, evading);
            ExpectTheSameOutcome(npc, player, !evading && landsHits);
        }
    }

    // The computer side's outcome against the player side's; landsHits: the player side's
    // fight has hits of its own.
    void ExpectTheSameOutcome(const Outcome& npc, const Outcome& player, bool landsHits) {
        EXPECT_FALSE(player.keys.empty());
        EXPECT_FALSE(player.launches.empty());
        if (landsHits) {
            EXPECT_FALSE(player.hits.empty());
        }
        EXPECT_EQ(npc.keys, player.keys);
        EXPECT_EQ(npc.sounds, player.sounds);
        EXPECT_EQ(npc.voice, player.voice);
        EXPECT_EQ(npc.opponentFrozen, player.opponentFrozen);
        EXPECT_EQ(npc.ownFrozenInCharges, player.ownFrozenInCharges);
        ASSERT_EQ(npc.hits.size(), player.hits.size());
        for (size_t i = 0; i < player.hits.size(); ++i) {
            SCOPED_TRACE("hit " + std::to_string(i));
            EXPECT_FLOAT_EQ(npc.hits[i].dmg, player.hits[i].dmg);
            EXPECT_EQ(npc.hits[i].isKnockBack, player.hits[i].isKnockBack);
            EXPECT_EQ(npc.hits[i].isPush, player.hits[i].isPush);
            EXPECT_FLOAT_EQ(npc.hits[i].timeLoopHit, player.hits[i].timeLoopHit);
            EXPECT_EQ(npc.hits[i].isHitByCombo, player.hits[i].isHitByCombo);
        }
        ASSERT_EQ(npc.placed.size(), player.placed.size());
        for (size_t i = 0; i < player.placed.size(); ++i) ExpectNear(npc.placed[i], player.placed[i], "placed");
        ASSERT_EQ(npc.launches.size(), player.launches.size());
        for (size_t i = 0; i < player.launches.size(); ++i) {
            SCOPED_TRACE(player.launches[i].key);
            EXPECT_EQ(npc.launches[i].key, player.launches[i].key);
            EXPECT_EQ(npc.launches[i].tag, player.launches[i].tag);
            EXPECT_FLOAT_EQ(npc.launches[i].dmg, player.launches[i].dmg);
            ExpectNear(npc.launches[i].aim, player.launches[i].aim, "aim");
        }
        ASSERT_EQ(npc.fighterAfterEachSkill.size(), player.fighterAfterEachSkill.size());
        for (size_t i = 0; i < player.fighterAfterEachSkill.size(); ++i) {
            ExpectNear(npc.fighterAfterEachSkill[i], player.fighterAfterEachSkill[i], "fighter after a skill");
        }
    }

    bool evading_ = false;

    static engine::Vector3 Aim(const engine::Rigidbody2D* body) {
        return body ? engine::Vector3(body->velocity.x, body->velocity.y, 0) : engine::Vector3::zero();
    }
    // The kits whose skills are launches only: their hits come from their shots and beams,
    // which the test pool's copies never land.
    static bool LaunchesOnly(int kit) {
        return kit == 2 || kit == 3 || (kit >= 7 && kit <= 9) || kit == 15 || kit == 16 || kit == 21 || kit == 22 ||
               kit == 31 || kit == 32 || (kit >= 57 && kit <= 60);
    }
    static void ExpectNear(engine::Vector3 a, engine::Vector3 b, const std::string& what) {
        EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
        EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
        EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
    }
};

// The name of a case: its fighter id.
inline std::string SymmetryCaseName(const ::testing::TestParamInfo<int>& info) {
    return info.param == kDefaultsKit ? std::string("Defaults") : "Id" + std::to_string(info.param);
}
