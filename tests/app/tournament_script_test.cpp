#include <gtest/gtest.h>

#include <string>

#include "app/Runner.h"
#include "core/hub/HubAsset.h"
#include "core/records/TouramentReward.h"
#include "tests/app/ScriptRun.h"
#include "tests/support/TempFolder.h"

namespace {

// A whole tournament from the mode panel: every wave's fight started from the bracket, up
// to the first loss or the final; only a champion is paid, the Easy reward, once.
TEST(TournamentScriptTest, TheTournamentScriptPlaysTheBracketToItsChampionOrElimination) {
    enginetest::TempFolder scratch;
    apptest::PlayTheTutorial(scratch);
    const auto before = apptest::ReadReport(scratch, "tutorial.json")["wallet"];
    RunnerOptions options = apptest::ScriptOptions(scratch, "tournament.play");
    options.maxSeconds = 4000;
    ASSERT_EQ(RunHeadless(options), kRunCompleted);

    const auto report = apptest::ReadReport(scratch, "report.json");
    EXPECT_TRUE(report["completed"].get<bool>()) << report["failure"].dump();
    const auto& fights = report["fights"];
    ASSERT_GE(fights.size(), 1u);
    ASSERT_LE(fights.size(), 4u) << fights.dump(2);
    for (size_t i = 0; i + 1 < fights.size(); ++i) EXPECT_EQ(fights[i]["winner"], "player") << i;
    for (const auto& fight : fights) EXPECT_EQ(fight["mode"], "Tourament");
    const bool champion = fights.size() == 4 && fights.back()["winner"] == "player";
    const auto reward = HubAsset::Load<TouramentReward>("data/TouramentReward").listModeTouramentReward.at(0);
    const auto& wallet = report["wallet"];
    EXPECT_EQ(wallet["gold"].get<float>(),
              before["gold"].get<float>() + (champion ? static_cast<float>(reward.goldReward) : 0.0f));
    EXPECT_EQ(wallet["gems"].get<float>(),
              before["gems"].get<float>() + (champion ? static_cast<float>(reward.gemsReward) : 0.0f));
}

}  // namespace
