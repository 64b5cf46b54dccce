#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/Runner.h"
#include "core/hub/HubAsset.h"
#include "core/records/SurvivalData.h"
#include "tests/app/ScriptRun.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(SurvivalScriptTest, TheSurvivalScriptPlaysRoundZerosCreepFightToAnOutcome) {
    enginetest::TempFolder scratch;
    apptest::PlayTheTutorial(scratch);
    ASSERT_EQ(RunHeadless(apptest::ScriptOptions(scratch, "survival.play")), kRunCompleted);

    const auto report = apptest::ReadReport(scratch, "report.json");
    EXPECT_TRUE(report["completed"].get<bool>()) << report["failure"].dump();
    const auto& fights = report["fights"];
    ASSERT_EQ(fights.size(), 1u) << fights.dump(2);
    const auto& fight = fights[0];
    EXPECT_EQ(fight["mode"], "Survival");
    const auto creeps = HubAsset::Load<SurvivalData>("data/SurvivalData").listRdCreep;
    const int npc = fight["npc"]["id"].get<int>();
    EXPECT_GE(npc, 199);
    EXPECT_NE(std::find(creeps.begin(), creeps.end(), npc), creeps.end()) << npc << " is no creep of round 0";
    // Survival runs no round timer: the fight ends when a fighter falls.
    EXPECT_EQ(fight["outcome"], "knock-out") << fight.dump(2);
}

}  // namespace
