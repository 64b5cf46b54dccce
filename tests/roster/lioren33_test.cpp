#include <string>
#include <vector>

#include "roster/26_51/Lioren33.h"
#include "tests/roster/KitStepsFixture.h"
#include "tests/roster/KitTableFixture.h"
#include "tests/roster/SideSymmetryFixture.h"

// Kit 33 (ids 44 and 45): the table of its values, both sides playing one fight, and the
// effects its skills' hits show through their clips, the other skill's two sharing one key.

namespace {

KitRow Lioren33(int id) {
    return {"Lioren33",
            id,
            {1.5f, 1.6f, true, true},
            {0.9f, 1.6f, true, true},
            {{"DmgToTarget", U, kUlt, 0.25f, false, 1, "Lioren_Skill2Effect1", 0.3f, RangeSlot::Skill2},
             {"DmgToTargetPush", U, kUlt, 0.25f, true, 1, "Lioren_Skill2Effect2", 0.3f, RangeSlot::Skill2},
             {"DmgToTarget2", O, kOther, 0.5f, false, 1, "Lioren_Skill3Effect", 0.3f, RangeSlot::Skill3},
             {"DmgToTargetPush2", O, kOther, 0.5f, true, 1, "Lioren_Skill3Effect", 0.3f, RangeSlot::Skill3}},
            {},
            // One dash for both skills, hiding both particles whichever plays it.
            {{"DashEffect", U, false, 1.0f, Hides::Both, false, false, true, false, 0.55f},
             {"DashEffect", O, false, 1.0f, Hides::Both, false, false, true, false, 0.55f}}};
}

const std::vector<KitRow>& Kits() {
    static const std::vector<KitRow> kits = {Lioren33(44), Lioren33(45)};
    return kits;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Lioren33, KitTableTest, ::testing::ValuesIn(CasesOf(Kits())), CaseName);

INSTANTIATE_TEST_SUITE_P(Lioren33, SideSymmetryTest, ::testing::Values(44, 45), SymmetryCaseName);

class Lioren33StepsTest : public KitStepsTest {};

// Played through the clips with the opponent in reach after the dash, each skill's hits show
// their effects in turn: the ultimate's plain hits one key and its pushing hit another, the
// other skill's plain and pushing hits the same key.
TEST_P(Lioren33StepsTest, EachSkillsHitsShowTheirEffects) {
    struct Case {
        const char* skill;
        std::vector<std::string> keys;
        std::vector<bool> pushes;
        float dmg;
    };
    const std::vector<Case> cases = {
        {"Ultimate",
         {"Lioren_Skill2Effect1", "Lioren_Skill2Effect1", "Lioren_Skill2Effect2"},
         {false, false, true},
         kUltimatePercent * 0.25f},
        {"AnotherSkill", {"Lioren_Skill3Effect", "Lioren_Skill3Effect"}, {false, true}, kOtherSkillPercent * 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        Restart();
        ASSERT_NE(SpawnFight(PlayerSide(), 44, kFighterX, 0), nullptr);
        ASSERT_TRUE((IsKit<Player33Lioren, Npc33Lioren>()));
        Release(c.skill);
        ASSERT_TRUE(StepToState("Idle", 200));
        EXPECT_EQ(TakenKeys(), c.keys);
        ASSERT_EQ(opponent->hits.size(), c.pushes.size());
        for (size_t i = 0; i < c.pushes.size(); ++i) {
            EXPECT_FLOAT_EQ(opponent->hits[i].dmg, c.dmg) << i;
            EXPECT_EQ(opponent->hits[i].isPush, c.pushes[i]) << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothSides, Lioren33StepsTest, ::testing::Bool(), SideName);
