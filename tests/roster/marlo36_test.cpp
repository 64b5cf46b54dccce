#include <string>
#include <vector>

#include "engine/core/Mathf.h"
#include "roster/26_51/Marlo36.h"
#include "tests/roster/KitStepsFixture.h"
#include "tests/roster/KitTableFixture.h"
#include "tests/roster/SideSymmetryFixture.h"

// Kit 36 (id 50): the table of its values, both sides playing one fight, the ultimate's hit
// landed by its box at the first contact, the box put away when the ultimate ends untouched,
// and the other skill's hit effect turned toward the opponent.

namespace {

const std::vector<KitRow>& Kits() {
    static const std::vector<KitRow> kits = {
        {"Marlo36",
         50,
         {1.5f, 1.5f, true, true},
         {0.9f, 1.0f, true, false},
         {{"Skill2Hit", U, kUlt, 1, true, 1, "Marlo36_Skill2Effect", 0.3f, std::nullopt},
          {"DmgToTargetPush2", O, kOther, 1, true, 1, "Marlo36_Skill3Effect", 0.3f, RangeSlot::Skill3}},
         {},
         {{"DashEffect", O, false, 2.0f, Hides::Nothing, false, false, true}}},
    };
    return kits;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Marlo36, KitTableTest, ::testing::ValuesIn(CasesOf(Kits())), CaseName);

INSTANTIATE_TEST_SUITE_P(Marlo36, SideSymmetryTest, ::testing::Values(50), SymmetryCaseName);

class Marlo36StepsTest : public KitStepsTest {
protected:
    static constexpr float kInReachX = -1.8f;  // inside the ultimate's box once it is armed
    static constexpr float kFarX = 9;
};

// The ultimate's box lands one pushing hit of the ultimate's whole damage at its first
// contact and goes out; the opponent leaving and coming back lands nothing more.
TEST_P(Marlo36StepsTest, TheUltimatesBoxLandsOneHitAtItsFirstContact) {
    ASSERT_NE(SpawnFight(PlayerSide(), 50, kFighterX, kInReachX), nullptr);
    ASSERT_TRUE((IsKit<Player36Marlo, Npc36Marlo>()));
    Release("Ultimate");
    engine::GameObject* box = With<Player36Marlo, Npc36Marlo>([](auto& kit) { return kit.objBoxSkil2; });
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(StepUntil([this] { return !opponent->hits.empty(); }, 10)) << "the contact lands the hit";
    EXPECT_FALSE(box->activeSelf());
    EXPECT_EQ(TakenKeys(), std::vector<std::string>{"Marlo36_Skill2Effect"});
    PlaceOpponentX(kFarX);
    Step(3);
    PlaceOpponentX(kInReachX);
    ASSERT_TRUE(StepToState("Idle", 200));
    ASSERT_EQ(opponent->hits.size(), 1u);
    EXPECT_FLOAT_EQ(opponent->hits[0].dmg, kUltimatePercent);
    EXPECT_TRUE(opponent->hits[0].isPush);
    EXPECT_FALSE(opponent->hits[0].isKnockBack);
    EXPECT_EQ(fighter->skillTally.Of(SkillKind::Ultimate).landed, 1);
}

// A box the opponent never met is put away when the ultimate's state ends: the opponent
// walking into its place afterwards is not hit.
TEST_P(Marlo36StepsTest, AnUntouchedUltimateBoxGoesOutWhenTheUltimateEnds) {
    ASSERT_NE(SpawnFight(PlayerSide(), 50, kFighterX, kFarX), nullptr);
    ASSERT_TRUE((IsKit<Player36Marlo, Npc36Marlo>()));
    Release("Ultimate");
    engine::GameObject* box = With<Player36Marlo, Npc36Marlo>([](auto& kit) { return kit.objBoxSkil2; });
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->activeSelf()) << "armed by the charge exit";
    ASSERT_TRUE(StepToState("Idle", 200));
    EXPECT_FALSE(box->activeSelf());
    PlaceOpponentX(kInReachX);
    Step(5);
    EXPECT_TRUE(opponent->hits.empty());
    EXPECT_TRUE(TakenKeys().empty());
}

// The other skill's hit effect is turned along the line from the fighter to the opponent's
// cached position, as they stand when it lands.
TEST_P(Marlo36StepsTest, TheOtherSkillsHitEffectIsTurnedTowardTheOpponent) {
    ASSERT_NE(SpawnFight(PlayerSide(), 50, kFighterX, 1), nullptr);
    PlaceOpponent({1, Floor() + 0.8f, 0});
    Step();
    ASSERT_TRUE((IsKit<Player36Marlo, Npc36Marlo>()));
    float expected = 0;
    onService = [&](const std::string& what) {
        if (what != "take:Marlo36_Skill3Effect") return;
        const engine::Vector3 d = fighter->savePosTarget - fighter->transform->position();
        expected = engine::Mathf::Atan2Deg(d.y, d.x);
    };
    Release("AnotherSkill");
    ASSERT_TRUE(StepToState("Idle", 200));
    const Take* take = LastTake("Marlo36_Skill3Effect");
    ASSERT_NE(take, nullptr);
    ASSERT_NE(take->copy, nullptr);
    EXPECT_GT(std::abs(expected), 5.0f) << "the opponent stands above the fighter's line";
    EXPECT_NEAR(take->copy->transform->eulerAngles().z, expected, 1e-3f);
    ASSERT_EQ(opponent->hits.size(), 1u);
    EXPECT_FLOAT_EQ(opponent->hits[0].dmg, kOtherSkillPercent);
}

INSTANTIATE_TEST_SUITE_P(BothSides, Marlo36StepsTest, ::testing::Bool(), SideName);
