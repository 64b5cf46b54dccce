#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "roster/01_25/Bolgar17.h"
#include "tests/roster/KitStepsFixture.h"
#include "tests/roster/KitTableFixture.h"
#include "tests/roster/SideSymmetryFixture.h"

// Kit 17 (ids 25 and 26): the table of its values, both sides playing one fight, and its
// dash on real time.

namespace {

KitRow Bolgar17(int id) {
    return {"Bolgar17",
            id,
            {1.5f, 1.0f, true, true},
            {0.9f, 1.0f, false, false},
            {{"Skill2", U, kUlt, 1, true, 1, "Bolgar_Skill2Effect", std::nullopt, std::nullopt},
             {"DmgToTargetPush", O, kOther, 0.5f, true, 1, "HitAtkFx", std::nullopt, RangeSlot::Skill3}},
            {{"Skill3", O, Launch::Beam, "Bolgar_Skill3", kOther, 0.5f, From::OtherSkillEmitter}},
            {{"DashSkill", O, false, 1.0f, Hides::OtherSkill, false, false, true}}};
}

const std::vector<KitRow>& Kits() {
    static const std::vector<KitRow> kits = {Bolgar17(25), Bolgar17(26)};
    return kits;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Bolgar17, KitTableTest, ::testing::ValuesIn(CasesOf(Kits())), CaseName);

INSTANTIATE_TEST_SUITE_P(Bolgar17, SideSymmetryTest, ::testing::Values(25, 26), SymmetryCaseName);

class Bolgar17StepsTest : public KitStepsTest {};

// The other skill's dash goes on while the clock stands still and ends one short of where
// the opponent was when it began, wherever the opponent goes meanwhile; it zeroes the
// opponent's own movement in any case.
TEST_P(Bolgar17StepsTest, TheDashRunsOnRealTime) {
    ASSERT_NE(SpawnFight(PlayerSide(), 25, kFighterX, 3), nullptr);
    ASSERT_TRUE((IsKit<Player17Bolgar, Npc17Bolgar>()));
    Release("AnotherSkill");
    opponent->Slide();
    const engine::Vector3 start = fighter->transform->position();
    const engine::Vector3 target = fighter->savePosTarget;
    ASSERT_TRUE(StepUntil([this] { return Heard("teleport"); }, 60)) << "the dash's sound";
    EXPECT_EQ(opponent->targetVelocity, engine::Vector3::zero());
    engine::Time::SetTimeScale(0);
    PlaceOpponentX(6);
    StepSeconds(0.4);
    const engine::Vector3 end = target - (target - start).normalized() * 1.0f;
    EXPECT_NEAR(fighter->transform->position().x, end.x, 1e-4f);
    EXPECT_NEAR(fighter->transform->position().y, end.y, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(BothSides, Bolgar17StepsTest, ::testing::Bool(), SideName);
