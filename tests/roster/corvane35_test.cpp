#include <string>
#include <vector>

#include "roster/26_51/Corvane35.h"
#include "tests/roster/KitStepsFixture.h"
#include "tests/roster/KitTableFixture.h"
#include "tests/roster/SideSymmetryFixture.h"

// Kit 35 (ids 48 and 49): the table of its values, both sides playing one fight, and its
// burst and its shot each cut short by a hit on the fighter.

namespace {

KitRow Corvane35(int id) {
    return {"Corvane35",
            id,
            {1.5f, 1.0f, true, false},
            {0.9f, 1.0f, true, false},
            {},
            {{"Skill2", U, Launch::Particle, "Corvane_Skill2", kUlt, 1, From::UltimateEmitter, Hides::Ultimate},
             {"Skill3", O, Launch::Shot, "Corvane_Skill3", kOther, 1, From::OtherSkillEmitter, Hides::OtherSkill}},
            {}};
}

const std::vector<KitRow>& Kits() {
    static const std::vector<KitRow> kits = {Corvane35(48), Corvane35(49)};
    return kits;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Corvane35, KitTableTest, ::testing::ValuesIn(CasesOf(Kits())), CaseName);

// Its skills are launches only: no hit of its own lands in the test pool's fight.
class Corvane35SymmetryTest : public SideSymmetryTest {};

TEST_P(Corvane35SymmetryTest, BothSidesPlayTheSameFight) { ExpectTheSameFightOnBothSides(false); }

INSTANTIATE_TEST_SUITE_P(Corvane35, Corvane35SymmetryTest, ::testing::Values(48, 49), SymmetryCaseName);

class Corvane35StepsTest : public KitStepsTest {};

// The last burst or shot the fighter fired is kept, and the hit reaction that a hit on the
// fighter starts puts it out; the shot is kept as the burst is.
TEST_P(Corvane35StepsTest, AHitOnTheFighterPutsOutItsLastBurstOrShot) {
    struct Case {
        const char* skill;
        const char* key;
    };
    for (const Case& c : {Case{"Ultimate", "Corvane_Skill2"}, Case{"AnotherSkill", "Corvane_Skill3"}}) {
        SCOPED_TRACE(c.skill);
        Restart();
        ASSERT_NE(SpawnFight(PlayerSide(), 48, kFighterX, 9), nullptr);
        ASSERT_TRUE((IsKit<Player35Corvane, Npc35Corvane>()));
        Release(c.skill);
        ASSERT_TRUE(StepToState("Idle", 200));
        const Take* take = LastTake(c.key);
        ASSERT_NE(take, nullptr);
        ASSERT_NE(take->copy, nullptr);
        ASSERT_TRUE(take->copy->activeSelf());
        fighter->GetHit(10, false, false, 0.5f, false);
        ASSERT_TRUE(StepToState("Hit", 10));
        EXPECT_FALSE(take->copy->activeSelf());
    }
}

INSTANTIATE_TEST_SUITE_P(BothSides, Corvane35StepsTest, ::testing::Bool(), SideName);
