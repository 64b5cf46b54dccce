#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "tests/roster/KitFixture.h"

// The table of every kit and side against the values its kit is given: the charges' zoom,
// time and own freeze; per event the damage (the index's percent times the kit's share),
// push, loop time, effect key, scatter radius or placement on the target, and the range flag
// it waits for; the projectiles' keys, damage, launch and aim points; the teleports' and dashes'
// distances. Each skill is charged through its state machine; its release is then held and
// its events called by name, one at a time, as its clip calls them. Each test file gives its
// kits' rows and instantiates the table test over them (CasesOf).

namespace kit_table {

enum class Skill { Ultimate, OtherSkill };
enum class Launch { Shot, StandingShot, Beam, Particle };
// Where a launch is placed or aimed from: an emitter, the fighter, a charge particle, an
// emitter of the kit's own (by its template name, in LaunchRow::emitter), the normal shot's
// emitter, or the opponent's cached position.
enum class From {
    UltimateEmitter,
    OtherSkillEmitter,
    Fighter,
    UltimateParticle,
    OtherSkillParticle,
    OwnEmitter,
    ShootPoint,
    Target
};
// A charge particle a step hides: the ultimate's (parTuluc) or the other skill's.
enum class Hides { Nothing, Ultimate, OtherSkill, Both };

struct ChargeRow {
    float zoom;
    float seconds;
    bool ownFreeze;
    bool exitHidesParticle;               // the skill's own charge particle
    bool chargeClipShowsParticle = true;  // else the kit's charge clip event lights an object of its own
};

struct HitRow {
    const char* event;
    Skill skill;
    float percent;  // of the index the hit's damage comes from
    float share;
    bool push;
    float timeLoopHit;
    const char* key;
    std::optional<float> scatter;  // none: exactly on the target
    std::optional<RangeSlot> guard;
    bool knockBack = false;
};

struct LaunchRow {
    const char* event;
    Skill skill;
    Launch kind;
    const char* key;
    float percent;
    float share;
    From from;
    Hides hides = Hides::Nothing;
    std::optional<bool> push{};  // a shot's isPush at its launch; none: not checked
    const char* emitter = "";    // of From::OwnEmitter
    std::optional<From> aim{};   // none: aimed from where it is placed
};

struct MoveRow {
    const char* event;
    Skill skill;
    bool teleport;  // else a dash
    float distance;
    Hides hides;
    bool freezesOpponent = false;
    // Whether the opponent's slide is over when the teleport lands or the dash ends, the
    // opponent free or caught in a hit reaction as the strike starts.
    bool stopsFreeSlide = false;
    bool stopsHitSlide = false;
    bool blinksAtStart = false;
    float lasts = 0.3f;  // seconds until the teleport has landed or the dash has ended
};

struct KitRow {
    const char* name;
    int id;
    ChargeRow ultimate;
    ChargeRow otherSkill;
    std::vector<HitRow> hits;
    std::vector<LaunchRow> launches;
    std::vector<MoveRow> moves;
};

inline constexpr float kUlt = 290;  // the percents of KitTest
inline constexpr float kOther = 5300;
inline constexpr auto U = Skill::Ultimate;
inline constexpr auto O = Skill::OtherSkill;

struct TableCase {
    const KitRow* kit;
    bool playerSide;
};

inline void PrintTo(const TableCase& c, std::ostream* os) {
    *os << c.kit->name << " id " << c.kit->id << (c.playerSide ? ", player side" : ", computer side");
}

inline std::string CaseName(const ::testing::TestParamInfo<TableCase>& info) {
    const KitRow& kit = *info.param.kit;
    return std::string(kit.name) + "Id" + std::to_string(kit.id) + (info.param.playerSide ? "Player" : "Computer");
}

// Every row of a table on both sides; the table outlives the test run.
inline std::vector<TableCase> CasesOf(const std::vector<KitRow>& kits) {
    std::vector<TableCase> cases;
    for (const KitRow& kit : kits) {
        for (bool side : {true, false}) cases.push_back({&kit, side});
    }
    return cases;
}

}  // namespace kit_table

using namespace kit_table;

class KitTableTest : public KitTest, public ::testing::WithParamInterface<TableCase> {
protected:
    static constexpr float kFighterX = -3;
    static constexpr float kFarX = 9;  // beyond every hit box's reach from the fighter
    static constexpr int kScatterDraws = 150;

    const KitRow& Kit() const { return *GetParam().kit; }
    KitState& Slots() { return dynamic_cast<KitState&>(*fighter); }
    static const char* Parameter(Skill skill) { return skill == U ? "Ultimate" : "AnotherSkill"; }
    static const char* ChargeState(Skill skill) { return skill == U ? "InitUltimate" : "InitAnotherSkill"; }
    static const char* ReleaseState(Skill skill) { return skill == U ? "Ultimate" : "AnotherSkill"; }

    // The fight anew, the fighter charged into the skill's release and held there.
    void ChargeAndHold(Skill skill, const ChargeRow& charge) {
        Restart();
        ASSERT_NE(SpawnFight(GetParam().playerSide, Kit().id, kFighterX, kFarX), nullptr);
        // The emitters apart from the fighter and each other, so that a launch shows which it left.
        fighter->trnTuLuc->SetLocalPosition({0.7f, 0.4f, 0});
        fighter->trnTuLucAnotherSkill->SetLocalPosition({0.3f, 1.0f, 0});
        // The charge particles apart from their emitters, for the launches placed or aimed there.
        fighter->parTuluc->transform->SetLocalPosition({-0.4f, 0.6f, 0});
        fighter->parTuLucAnotherSkill->transform->SetLocalPosition({0.5f, -0.7f, 0});
        Request(Parameter(skill));
        ASSERT_TRUE(StepToState(ChargeState(skill), 3));
        const int64_t start = engine::Time::unscaledMicros();
        EXPECT_EQ(fighter->isFreezeeControll, charge.ownFreeze) << "own freeze";
        StepSeconds(0.6);
        EXPECT_FLOAT_EQ(camera->zoom, charge.zoom);
        engine::GameObject* particle = skill == U ? fighter->parTuluc : fighter->parTuLucAnotherSkill;
        EXPECT_EQ(particle->activeSelf(), charge.chargeClipShowsParticle)
            << "the charge clip shows the skill's particle";
        ASSERT_TRUE(StepToState(ReleaseState(skill), 200));
        const double seconds = static_cast<double>(engine::Time::unscaledMicros() - start) / 1e6;
        EXPECT_NEAR(seconds, charge.seconds, 0.02) << "charge time";
        EXPECT_EQ(particle->activeSelf(), charge.chargeClipShowsParticle && !charge.exitHidesParticle)
            << "particle after the charge exit";
        Pause();
    }
    void Reset() {
        fighter->transform->SetPosition({kFighterX, Floor(), 0});
        PlaceOpponentX(kFarX);
        Step();
    }

    void CheckHits(Skill skill) {
        std::vector<const HitRow*> rows;
        for (const HitRow& row : Kit().hits) {
            if (row.skill == skill) rows.push_back(&row);
        }
        Reset();
        // Out of every box's reach: a guarded hit does nothing.
        for (const HitRow* row : rows) {
            if (!row->guard) continue;
            SCOPED_TRACE(row->event);
            takes.clear();
            Fire(row->event);
            EXPECT_TRUE(opponent->hits.empty());
            EXPECT_EQ(Taken(row->key), 0);
        }
        for (const HitRow* row : rows) {
            if (!row->guard || Slots().RangeFlag(*row->guard)) continue;
            engine::GameObject* box = Slots().HitBox(*row->guard);
            ASSERT_NE(box, nullptr) << row->event;
            ASSERT_TRUE(box->activeSelf()) << row->event << ": the charge exit arms its box";
            PlaceOpponent(Middle(*box));
            const RangeSlot slot = *row->guard;
            EXPECT_TRUE(StepUntil([this, slot] { return Slots().RangeFlag(slot); }, 10)) << row->event;
        }
        // Unguarded hits land wherever the opponent stands; the others now that their box met it.
        PlaceOpponentX(kFarX);
        Step();
        for (const HitRow* row : rows) {
            SCOPED_TRACE(row->event);
            opponent->hits.clear();
            takes.clear();
            const int draws = row->scatter ? kScatterDraws : 1;
            for (int i = 0; i < draws; ++i) Fire(row->event);
            ASSERT_EQ(opponent->hits.size(), static_cast<size_t>(draws));
            const FakeOpponent::Hit& hit = opponent->hits.front();
            EXPECT_FLOAT_EQ(hit.dmg, row->percent * row->share);
            EXPECT_EQ(hit.isKnockBack, row->knockBack);
            EXPECT_EQ(hit.isPush, row->push);
            EXPECT_FLOAT_EQ(hit.timeLoopHit, row->timeLoopHit);
            EXPECT_TRUE(hit.isHitByCombo);
            ASSERT_EQ(Taken(row->key), draws) << row->key;
            float farthest = 0;
            for (const Take& take : takes) {
                if (take.key != row->key) continue;
                farthest = std::max(farthest, (take.copy->transform->position() - fighter->savePosTarget).magnitude());
            }
            if (row->scatter) {
                EXPECT_LE(farthest, *row->scatter + 1e-5f);
                EXPECT_GT(farthest, *row->scatter * 0.97f);
            } else {
                EXPECT_EQ(farthest, 0);
            }
        }
    }

    // Both charge particles shown, so that a step shows which it hides.
    void ShowParticles() {
        fighter->parTuluc->SetActive(true);
        fighter->parTuLucAnotherSkill->SetActive(true);
    }
    void ExpectHidden(Hides hides) {
        EXPECT_EQ(fighter->parTuluc->activeSelf(), hides != Hides::Ultimate && hides != Hides::Both)
            << "the ultimate's particle";
        EXPECT_EQ(fighter->parTuLucAnotherSkill->activeSelf(), hides != Hides::OtherSkill && hides != Hides::Both)
            << "the other skill's particle";
    }

    // Where a launch of the row is placed (from) or aimed from.
    engine::Vector3 Origin(const LaunchRow& row, From from) const {
        if (from == From::UltimateParticle) return fighter->parTuluc->transform->position();
        if (from == From::OtherSkillParticle) return fighter->parTuLucAnotherSkill->transform->position();
        if (from == From::OwnEmitter) {
            const engine::Transform* emitter = fighter->transform->Find(row.emitter);
            EXPECT_NE(emitter, nullptr) << row.emitter;
            return emitter ? emitter->position() : engine::Vector3::zero();
        }
        if (from == From::ShootPoint) return fighter->shootPoint->position();
        if (from == From::Target) return fighter->savePosTarget;
        if (from == From::UltimateEmitter) return fighter->trnTuLuc->position();
        if (from == From::OtherSkillEmitter) return fighter->trnTuLucAnotherSkill->position();
        return fighter->transform->position();
    }

    // Rows of one event in a row are the launches of one call, in the order their copies are taken.
    // The copy of the key taken n-th (from 0) since the takes were cleared.
    engine::GameObject* NthTake(const std::string& key, int n) const {
        for (const Take& take : takes) {
            if (take.key == key && n-- == 0) return take.copy;
        }
        return nullptr;
    }

    void CheckLaunches(Skill skill) {
        const LaunchRow* previous = nullptr;
        int ofEvent = 0;
        for (const LaunchRow& row : Kit().launches) {
            if (row.skill != skill) continue;
            SCOPED_TRACE(row.event);
            const bool sameCall = previous && std::string(previous->event) == row.event;
            previous = &row;
            ofEvent = sameCall ? ofEvent + 1 : 0;
            if (!sameCall) {
                Reset();
                PlaceOpponent({kFarX, Floor() + 1.5f, 0});
                Step();
                takes.clear();
                ShowParticles();
                Fire(row.event);
            }
            const engine::Vector3 origin = Origin(row, row.from);
            const engine::Vector3 aim =
                (fighter->savePosTarget - (row.aim ? Origin(row, *row.aim) : origin)).normalized();
            ExpectHidden(row.hides);
            int ofKey = 0;
            for (const LaunchRow& other : Kit().launches) {
                ofKey +=
                    other.skill == skill && std::string(other.event) == row.event && other.key == std::string(row.key);
            }
            ASSERT_EQ(Taken(row.key), ofKey) << row.key;
            engine::GameObject* copy = NthTake(row.key, ofEvent);
            ASSERT_NE(copy, nullptr);
            EXPECT_TRUE(copy->activeSelf());
            EXPECT_EQ(copy->transform->position(), origin);
            const std::string& tag = GetParam().playerSide ? ObjTag::Enemy : ObjTag::Player;
            const float damage = row.percent * row.share;
            if (row.kind == Launch::Particle) {
                auto* burst = copy->GetComponent<SkillParticle>();
                ASSERT_NE(burst, nullptr);
                EXPECT_FLOAT_EQ(burst->dmgSkill * static_cast<float>(burst->maxCollisionNumber), damage);
                const int mask = engine::LayerMask::GetMask({GetParam().playerSide ? "Enemy" : "Player", "Shoot"});
                EXPECT_EQ(burst->PSystem->collision.collidesWith, mask);
                EXPECT_EQ(burst->targetBaseController.get(), opponent);
                EXPECT_NEAR(copy->transform->eulerAngles().z, engine::Mathf::Atan2Deg(aim.y, aim.x), 1e-3f);
                EXPECT_EQ(fighter->objSkillOrvane.get(), copy);
                continue;
            }
            if (row.kind == Launch::Beam) {
                auto* beam = copy->GetComponent<SkillOrvane>();
                ASSERT_NE(beam, nullptr);
                EXPECT_FLOAT_EQ(beam->dmgSkill, damage);
                EXPECT_EQ(beam->tagTarget, tag);
                EXPECT_NEAR(beam->dir.x, aim.x, 1e-5f);
                EXPECT_NEAR(beam->dir.y, aim.y, 1e-5f);
                EXPECT_EQ(fighter->objSkillOrvane.get(), copy);
                continue;
            }
            auto* shot = copy->GetComponent<SkillShoot>();
            ASSERT_NE(shot, nullptr);
            EXPECT_FLOAT_EQ(shot->dmgSkill, damage);
            EXPECT_EQ(shot->tagTarget, tag);
            if (row.push) {
                EXPECT_EQ(shot->isPush, *row.push) << "push";
            }
            const engine::Vector2 velocity = shot->rig->velocity / shot->speed;
            if (row.kind == Launch::StandingShot) {
                EXPECT_EQ(velocity, engine::Vector2::zero());
                EXPECT_EQ(copy->transform->eulerAngles().z, 0);
            } else {
                EXPECT_NEAR(velocity.x, aim.x, 1e-5f);
                EXPECT_NEAR(velocity.y, aim.y, 1e-5f);
                EXPECT_NEAR(copy->transform->eulerAngles().z, engine::Mathf::Atan2Deg(aim.y, aim.x), 1e-3f)
                    << "the shot is turned along its flight";
            }
        }
    }

    void CheckMoves(Skill skill) {
        for (const MoveRow& row : Kit().moves) {
            if (row.skill != skill) continue;
            for (bool hitting : {false, true}) {
                SCOPED_TRACE(std::string(row.event) + (hitting ? ", opponent hit" : ", opponent free"));
                Reset();
                opponent->isFreezeeControll = false;
                opponent->isHitting = hitting;
                opponent->Slide();
                const engine::Vector3 target = fighter->savePosTarget;
                ShowParticles();
                takes.clear();
                engine::AudioSource::ClearHistory();
                Fire(row.event);
                ExpectHidden(row.hides);
                if (row.teleport) {
                    EXPECT_EQ(Voice(), std::vector<std::string>{"teleport"}) << "the start's sound, on its own voice";
                    EXPECT_EQ(Taken("BlinkEffect"), row.blinksAtStart ? 1 : 0) << "blink at the start";
                }
                StepSeconds(row.lasts);
                EXPECT_NEAR(engine::Vector3::Distance(fighter->transform->position(), target), row.distance, 1e-4f);
                EXPECT_NEAR(fighter->transform->position().y, target.y, 1e-4f);
                EXPECT_LT(fighter->transform->position().x, target.x);
                if (row.teleport) {
                    EXPECT_EQ(opponent->isFreezeeControll, row.freezesOpponent) << "opponent frozen";
                }
                EXPECT_EQ(opponent->Stopped(), hitting ? row.stopsHitSlide : row.stopsFreeSlide) << "slide";
                opponent->isHitting = false;
            }
        }
    }

    void CheckSkill(Skill skill, const ChargeRow& charge) {
        SCOPED_TRACE(Parameter(skill));
        ChargeAndHold(skill, charge);
        if (HasFatalFailure()) return;
        CheckHits(skill);
        CheckLaunches(skill);
        CheckMoves(skill);
        Resume();
        EXPECT_TRUE(StepToState("Idle", 200));
    }

    // Both skills of the kit, each charged anew.
    void CheckKit() {
        CheckSkill(U, Kit().ultimate);
        CheckSkill(O, Kit().otherSkill);
    }
};
