/*
 * Checks the two lookups behind a decision: DecisionData::GetRow picks a row by index, and
 * MakeDecision::FindCondition picks the band of that row holding a roll. Both return null when
 * nothing fits.
 */
#include <gtest/gtest.h>

#include "core/tuning/DecisionData.h"

namespace {

// The second member is the band's width: 20 to 40 gives a percent of 20.
ConditionDecision Band(NPCState state, float min, float max) { return {state, max - min, min, max}; }

TEST(MakeDecisionFindCondition, TakesTheFirstBandHoldingTheRoll) {
    MakeDecision row;
    row.listCondition = {Band(NPCState::AttackCombo, 0, 20), Band(NPCState::Def, 20, 40), Band(NPCState::Shoot, 40, 60),
                         Band(NPCState::Thinking, 30, 100)};
    struct Case {
        float roll;
        NPCState state;
    };
    // A band includes its minimum but not its maximum, so 20 is already Def. Rolls 39 and 40 also
    // lie in the Thinking band from 30, but the earlier band wins.
    for (const Case& c : {Case{0, NPCState::AttackCombo}, Case{19, NPCState::AttackCombo}, Case{20, NPCState::Def},
                          Case{39, NPCState::Def}, Case{40, NPCState::Shoot}, Case{60, NPCState::Thinking},
                          Case{99, NPCState::Thinking}}) {
        SCOPED_TRACE("roll " + std::to_string(c.roll));
        const ConditionDecision* band = row.FindCondition(c.roll);
        ASSERT_NE(band, nullptr);
        EXPECT_EQ(band->npcState, c.state);
    }
}

TEST(MakeDecisionFindCondition, ARollOutsideEveryBandFindsNothing) {
    MakeDecision row;
    row.listCondition = {Band(NPCState::AttackCombo, 0, 20), Band(NPCState::Def, 30, 100)};
    // 25 falls in the gap, and 100 is just past the last band.
    for (float roll : {-1.f, 25.f, 100.f, 139.f}) EXPECT_EQ(row.FindCondition(roll), nullptr) << roll;
    EXPECT_EQ(MakeDecision{}.FindCondition(0), nullptr);
}

TEST(DecisionDataGetRow, GivesRowsByIndexAndNullOutsideTheTable) {
    DecisionData table;
    table.listMakeDecision.resize(3);
    table.listMakeDecision[2].Description = "third";
    ASSERT_NE(table.GetRow(2), nullptr);
    EXPECT_EQ(table.GetRow(2)->Description, "third");
    EXPECT_EQ(table.GetRow(0), &table.listMakeDecision[0]);
    EXPECT_EQ(table.GetRow(3), nullptr);
    EXPECT_EQ(table.GetRow(-1), nullptr);
}

}  // namespace
