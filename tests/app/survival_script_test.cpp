#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Runner.h"
#include "core/hub/HubAsset.h"
#include "core/records/SurvivalData.h"
#include "tests/app/ScriptRun.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(SurvivalScriptTest, TheSurvivalScriptPlaysPastItsThirdRoundThroughABuffPickAndTriplesTheRunsReward) {
    enginetest::TempFolder scratch;
    apptest::PlayTheTutorial(scratch);
    const auto before = apptest::ReadReport(scratch, "tutorial.json")["wallet"];
    ASSERT_EQ(RunHeadless(apptest::ScriptOptions(scratch, "survival.play")), kRunCompleted);

    const auto report = apptest::ReadReport(scratch, "report.json");
    EXPECT_TRUE(report["completed"].get<bool>()) << report["failure"].dump();
    const auto& fights = report["fights"];
    ASSERT_EQ(fights.size(), 1u) << fights.dump(2);
    const auto& fight = fights[0];
    EXPECT_EQ(fight["mode"], "Survival");
    const SurvivalData survival = HubAsset::Load<SurvivalData>("data/SurvivalData");
    const auto& creeps = survival.listRdCreep;
    const int npc = fight["npc"]["id"].get<int>();
    EXPECT_GE(npc, 199);
    EXPECT_NE(std::find(creeps.begin(), creeps.end(), npc), creeps.end()) << npc << " is no creep of round 0";
    // One match for the whole run, which ends when the player falls: survival has no round timer.
    EXPECT_EQ(fight["outcome"], "knock-out") << fight.dump(2);
    EXPECT_EQ(fight["winner"], "npc");

    // The first offer's video, then the result's tripling video and the way home.
    std::vector<std::string> ads;
    for (const auto& ad : report["ads"]) {
        ads.push_back(ad.value("kind", ad.value("destination", "")) + " " + ad["outcome"].get<std::string>());
    }
    EXPECT_EQ(ads,
              (std::vector<std::string>{"AdsPickSkillSurvival watched", "RewardX3WinGame watched", "Claim watched"}));
    EXPECT_EQ(report["scenes"].back(), "HomeScene");
    // The run's totals three times over, for a run that got past its third round.
    const int gold = report["wallet"]["gold"].get<int>() - before["gold"].get<int>();
    const int gems = report["wallet"]["gems"].get<int>() - before["gems"].get<int>();
    bool tripledTotals = false;
    for (int last = 2; last < 40 && !tripledTotals; ++last) {
        tripledTotals = gold == 3 * static_cast<int>(survival.GetTotalRewardGold(last)) &&
                        gems == 3 * static_cast<int>(survival.GetTotalRewardGem(last));
    }
    EXPECT_TRUE(tripledTotals) << gold << " gold, " << gems << " gems";
}

}  // namespace
