#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "app/Runner.h"
#include "core/hub/HubAsset.h"
#include "core/records/SurvivalData.h"
#include "engine/json/Json.h"
#include "tests/app/ScriptRun.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(SurvivalScriptTest, TheSurvivalScriptPlaysRoundZerosCreepFightToAnOutcome) {
    enginetest::TempFolder scratch;
    const std::string profile = scratch.File("profile");
    apptest::PlayTheTutorial(profile);

    RunnerOptions options;
    options.profile = profile;
    options.script = apptest::AssetScript("survival.play");
    options.report = scratch.File("report.json");
    options.seed = 5;
    ASSERT_EQ(RunHeadless(options), kRunCompleted);

    std::ifstream in(options.report);
    std::stringstream text;
    text << in.rdbuf();
    const auto parsed = engine::Json::Parse(text.str());
    ASSERT_TRUE(parsed) << text.str();
    const auto& report = parsed.value();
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
