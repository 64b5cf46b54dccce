#include <string>
#include <vector>

#include "roster/26_51/Ravik31.h"
#include "roster/26_51/Ravik32.h"
#include "tests/roster/KitStepsFixture.h"
#include "tests/roster/KitTableFixture.h"
#include "tests/roster/SideSymmetryFixture.h"

// Kits 31 and 32 (ids 42 and 43): the table of their values, both sides playing one fight,
// and kit 31's stop of a hit opponent's slide as its other skill's release begins.

namespace {

const std::vector<KitRow>& Kits() {
    static const std::vector<KitRow> kits = {
        {"Ravik31",
         42,
         {1.5f, 1.0f, true, false},
         {0.9f, 1.67f, true, false},
         {},
         {{"Skill2", U, Launch::Beam, "Ravik31_Skill2", kUlt, 1, From::UltimateEmitter, Hides::Ultimate},
          {"Skill3", O, Launch::StandingShot, "Ravik31_Skill3", kOther, 1, From::OtherSkillEmitter, Hides::OtherSkill}},
         {{"StartTele", O, true, 2.0f, Hides::Nothing, true, false, true, true}}},
        {"Ravik32",
         43,
         {1.5f, 1.3f, true, false},
         {0.9f, 1.0f, true, false},
         {},
         {{"Skill2", U, Launch::Shot, "Ravik32_Skill2", kUlt, 1, From::UltimateEmitter, Hides::Nothing},
          {"Skill3", O, Launch::Beam, "Ravik32_Skill3", kOther, 1, From::OtherSkillEmitter, Hides::OtherSkill}},
         {{"StartTele", U, true, 3.0f, Hides::Ultimate, true, false, true, true}}},
    };
    return kits;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Ravik31And32, KitTableTest, ::testing::ValuesIn(CasesOf(Kits())), CaseName);

// Their skills are launches only: no hit of their own lands in the test pool's fight.
class RavikSymmetryTest : public SideSymmetryTest {};

TEST_P(RavikSymmetryTest, BothSidesPlayTheSameFight) { ExpectTheSameFightOnBothSides(false); }

INSTANTIATE_TEST_SUITE_P(Ravik31And32, RavikSymmetryTest, ::testing::Values(42, 43), SymmetryCaseName);

class Ravik31StepsTest : public KitStepsTest {};

// The other skill's release begins by stopping the slide of an opponent caught in a hit,
// before its teleport has started; a free opponent slides on.
TEST_P(Ravik31StepsTest, TheOtherSkillsReleaseStopsOnlyAHitOpponentsSlide) {
    for (bool hitReaction : {false, true}) {
        SCOPED_TRACE(hitReaction ? "opponent in a hit reaction" : "opponent free");
        Restart();
        ASSERT_NE(SpawnFight(PlayerSide(), 42, kFighterX, 3), nullptr);
        ASSERT_TRUE((IsKit<Player31Ravik, Npc31Ravik>()));
        Request("AnotherSkill");
        ASSERT_TRUE(StepToState("InitAnotherSkill", 5));
        bool stoppedBeforeTheRelease = true;
        ASSERT_TRUE(StepUntil(
            [&] {
                if (State() == "AnotherSkill") return true;
                // Set anew each frame of the charge, so that only the release's entry can stop it.
                opponent->isHitting = hitReaction;
                opponent->Slide();
                stoppedBeforeTheRelease = opponent->Stopped();
                return false;
            },
            200));
        EXPECT_FALSE(stoppedBeforeTheRelease);
        EXPECT_EQ(Taken("BlinkEffect"), 0) << "the teleport has not started yet";
        EXPECT_EQ(opponent->Stopped(), hitReaction);
        opponent->isHitting = false;
    }
}

INSTANTIATE_TEST_SUITE_P(BothSides, Ravik31StepsTest, ::testing::Bool(), SideName);
