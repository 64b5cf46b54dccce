/*
 * Plays a story level and a survival run against elite opponents and checks from the reports which
 * skills those opponents used. The story elite must rely on its ultimate, while the survival elite
 * must land ordinary shots. Sizes are asserted before elements are read, since the later checks
 * index into those lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "app/Runner.h"
#include "core/hub/HubAsset.h"
#include "core/records/SurvivalData.h"
#include "tests/app/ScriptRun.h"
#include "tests/support/TempFolder.h"

namespace {

// An elite fights with its ultimate alone: it lands, and the other skill is never used.
void ExpectUltimateOnly(const nlohmann::ordered_json& skills) {
    // Fired and landed are counted separately, so an ultimate that goes off but misses every time
    // still fails. The whole skill record is printed to show which count was wrong.
    EXPECT_GE(skills["ultimate"]["fired"].get<int>(), 1) << skills.dump();
    EXPECT_GE(skills["ultimate"]["landed"].get<int>(), 1) << skills.dump();
    EXPECT_EQ(skills["otherSkill"]["fired"], 0) << skills.dump();
}

TEST(EliteScriptTest, TheStoryLevelOfTheFirstCampaignsEliteIsPlayedToItsResult) {
    enginetest::TempFolder scratch;
    RunnerOptions options = apptest::ScriptOptions(scratch, "story_elite.play");
    // The option counts from 0 and the report from 1: index 2 here is level 3 in the check at the
    // end.
    options.storyIndex = 2;
    ASSERT_EQ(RunHeadless(options), kRunCompleted);
    const auto report = apptest::ReadReport(scratch, "report.json");
    ASSERT_TRUE(report["completed"].get<bool>()) << report["failure"].dump();
    ASSERT_EQ(report["fights"].size(), 1u);
    const auto& fight = report["fights"][0];
    EXPECT_EQ(fight["mode"], "StoryMode");
    EXPECT_EQ(fight["npc"]["id"], 201) << "the Dust Captain, the first campaign's first elite";
    // Either side may win; the fight only has to reach a result.
    EXPECT_FALSE(fight["outcome"].is_null());
    ExpectUltimateOnly(fight["npc"]["skills"]);
    ASSERT_EQ(report["story"].size(), 1u);
    EXPECT_EQ(report["story"][0]["level"], 3);
}

TEST(EliteScriptTest, ASurvivalRunMeetsAnEliteInItsSecondRoundWhoseShotsLand) {
    enginetest::TempFolder scratch;
    // Must come first and in the same folder, since the survival script runs on the profile that
    // the tutorial leaves behind.
    apptest::PlayTheTutorial(scratch);
    ASSERT_EQ(RunHeadless(apptest::ScriptOptions(scratch, "survival_elite.play")), kRunCompleted);
    const auto report = apptest::ReadReport(scratch, "report.json");
    ASSERT_TRUE(report["completed"].get<bool>()) << report["failure"].dump();
    ASSERT_EQ(report["fights"].size(), 1u);
    const auto& rounds = report["fights"][0]["rounds"];
    // Two rounds mean that the player won the first and lost the second. The assertion also guards
    // the reads of rounds[0] and rounds[1] below.
    ASSERT_EQ(rounds.size(), 2u) << "the player falls to the elite: " << rounds.dump();
    const SurvivalData survival = HubAsset::Load<SurvivalData>("data/SurvivalData");
    const auto isIn = [](const std::vector<int>& pool, int id) {
        return std::find(pool.begin(), pool.end(), id) != pool.end();
    };
    // The opponents are drawn from pools, so the checks ask for membership and not for a fixed id:
    // the first round from the creep pool, the second from the elite pool.
    EXPECT_TRUE(isIn(survival.listRdCreep, rounds[0]["npc"]["id"].get<int>())) << rounds[0].dump();
    EXPECT_EQ(rounds[1]["round"], 2);
    EXPECT_TRUE(isIn(survival.listRdElite, rounds[1]["npc"]["id"].get<int>())) << rounds[1].dump();
    // A survival opponent's energy never reaches the ultimate's cost: the elite shoots.
    const auto& skills = rounds[1]["npc"]["skills"];
    EXPECT_GE(skills["shot"]["landed"].get<int>(), 1) << skills.dump();
    EXPECT_EQ(skills["otherSkill"]["fired"], 0) << skills.dump();
    EXPECT_EQ(report["fights"][0]["winner"], "npc") << "the run ends when the player falls";
}

}  // namespace
