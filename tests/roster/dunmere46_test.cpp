#include <string>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "roster/26_51/Dunmere46.h"
#include "tests/roster/KitStepsFixture.h"

// Kit 46's other skill, played through the fighter's state machine and clips on both sides:
// its dash and its three kinds of hit event, each an eleventh of the other-skill damage.

namespace {

class Dunmere46Test : public KitStepsTest {
protected:
    static constexpr int kId = 63;
    static constexpr float kOpponentX = 4;

    void Spawn() {
        ASSERT_NE(SpawnFight(PlayerSide(), kId, kFighterX, kOpponentX), nullptr);
        ASSERT_TRUE((IsKit<Player46Dunmere, Npc46Dunmere>()));
        StepSeconds(1);  // both settled in their stance
    }
};

// Once the box has met the opponent at the dash's end, DmgToTarget1 places its effect exactly
// on the opponent, turned along the line from the ultimate's emitter; DmgToTarget and
// DmgToTargetPush scatter theirs within 0.3 and leave them unturned, the last one pushing.
// The standing shot follows on the opponent. An opponent that leaves the box's reach while
// the fighter dashes takes none of the hits and no hit effect shows; the shot still stands
// where it now is, and the box nothing met is put away with the skill's state.
TEST_P(Dunmere46Test, ThreeKindsOfHitLandOnceTheBoxHasMetTheOpponent) {
    for (bool evading : {false, true}) {
        SCOPED_TRACE(evading ? "opponent evading" : "opponent standing");
        Restart();
        Spawn();
        if (HasFatalFailure()) return;
        // The ultimate's emitter low and behind, so that its line differs from the fighter's.
        fighter->trnTuLuc->SetLocalPosition({-0.6f, -1.2f, 0});
        struct Seen {
            std::string key;
            engine::Vector3 target;
            engine::Vector3 emitter;
            engine::Vector3 fighterAt;
        };
        std::vector<Seen> seen;
        onService = [&](const std::string& what) {
            if (what.rfind("take:", 0) != 0) return;
            seen.push_back({what.substr(5), fighter->savePosTarget, fighter->trnTuLuc->position(),
                            fighter->transform->position()});
        };
        Request("AnotherSkill");
        ASSERT_TRUE(StepToState("AnotherSkill", 200));
        const engine::Vector3 start = fighter->transform->position();
        if (evading) {
            ASSERT_TRUE(StepUntil([&] { return !(fighter->transform->position() == start); }, 60));
            PlaceOpponentX(kOpponentX + 8);
        }
        ASSERT_TRUE(StepToState("Idle", 200));
        const bool boxShown =
            With<Player46Dunmere, Npc46Dunmere>([](auto& kit) { return kit.objBoxSkill3->activeSelf(); });
        EXPECT_FALSE(boxShown) << "the box is away once the skill's state ends, met or not";

        const float eleventh = kOtherSkillPercent / 11;
        const std::vector<std::string> hitKeys = {"Delmak_Skill3Effect1", "Delmak_Skill3Effect2",
                                                  "Delmak_Skill3Effect2", "Delmak_Skill3Effect2"};
        std::vector<std::string> expected = evading ? std::vector<std::string>{} : hitKeys;
        expected.push_back("Delmak_Skill3");
        ASSERT_EQ(TakenKeys(), expected);
        const Seen& shotAt = seen.back();
        const engine::GameObject* shot = takes.back().copy;
        EXPECT_EQ(shot->transform->position(), shotAt.target) << "the shot stands on the opponent";
        EXPECT_EQ(shot->GetComponent<SkillShoot>()->rig->velocity, engine::Vector2::zero());
        EXPECT_FLOAT_EQ(shot->GetComponent<SkillShoot>()->dmgSkill, eleventh);
        if (evading) {
            EXPECT_TRUE(opponent->hits.empty());
            continue;
        }
        ASSERT_EQ(opponent->hits.size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE("hit " + std::to_string(i));
            EXPECT_FLOAT_EQ(opponent->hits[i].dmg, eleventh);
            EXPECT_EQ(opponent->hits[i].isPush, i == 3);
            const engine::Transform* effect = takes[i].copy->transform;
            const engine::Vector3 offset = effect->position() - seen[i].target;
            if (i == 0) {
                EXPECT_EQ(offset.magnitude(), 0) << "exactly on the opponent";
                const engine::Vector3 along = (seen[i].target - seen[i].emitter).normalized();
                const engine::Vector3 own = (seen[i].target - seen[i].fighterAt).normalized();
                const float angle = engine::Mathf::Atan2Deg(along.y, along.x);
                ASSERT_GT(std::abs(angle - engine::Mathf::Atan2Deg(own.y, own.x)), 5) << "the two lines differ";
                EXPECT_NEAR(effect->eulerAngles().z, angle, 1e-3f);
            } else {
                EXPECT_LE(offset.magnitude(), 0.3f + 1e-5f) << "scattered within 0.3";
                EXPECT_EQ(effect->eulerAngles().z, 0) << "unturned";
            }
        }
    }
}

// The dash takes no heed of the game's clock: in slow motion it still ends in 0.3 s of real
// time, 2 short of where the opponent stood when it began, though the opponent has moved on.
TEST_P(Dunmere46Test, TheDashRunsThroughSlowMotion) {
    Spawn();
    if (HasFatalFailure()) return;
    Request("AnotherSkill");
    ASSERT_TRUE(StepToState("AnotherSkill", 200));
    const engine::Vector3 start = fighter->transform->position();
    ASSERT_TRUE(StepUntil([&] { return !(fighter->transform->position() == start); }, 60));
    engine::Time::SetTimeScale(0.2f);
    PlaceOpponentX(kOpponentX + 3);
    StepSeconds(0.3);
    const engine::Vector3 target{kOpponentX, Floor(), 0};
    const engine::Vector3 end = target - (target - start).normalized() * 2.0f;
    EXPECT_NEAR(fighter->transform->position().x, end.x, 1e-4f);
    EXPECT_NEAR(fighter->transform->position().y, end.y, 1e-4f);
    engine::Time::SetTimeScale(1);
}

INSTANTIATE_TEST_SUITE_P(BothSides, Dunmere46Test, ::testing::Bool(), SideName);

}  // namespace
