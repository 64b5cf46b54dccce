#include <gtest/gtest.h>

#include "app/Runner.h"
#include "core/hub/HubAsset.h"
#include "core/records/BossData.h"
#include "tests/app/ScriptRun.h"
#include "tests/support/TempFolder.h"

namespace {

// The boss-hunt script fights Monday's first boss until its first box is paid, and claims it.
TEST(BossHuntScriptTest, TheScriptFightsTheFirstBossUntilItsFirstBox) {
    enginetest::TempFolder scratch;
    // The options of the script's first line, as the command line takes them.
    RunnerOptions options = apptest::ScriptOptions(scratch, "bosshunt.play");
    options.storyIndex = 0;
    options.clock = "2026-12-28T10:00:00";
    ASSERT_EQ(RunHeadless(options), kRunCompleted);

    const auto report = apptest::ReadReport(scratch, "report.json");
    EXPECT_TRUE(report["completed"].get<bool>()) << report["failure"].dump();
    const auto& fights = report["fights"];
    ASSERT_GE(fights.size(), 1u) << fights.dump(2);
    const auto boss = HubAsset::Load<BossData>("data/BossData").listBossInWeakend[0].listPrivateBossData[0];
    for (const auto& fight : fights) {
        EXPECT_EQ(fight["mode"], "BossHun");
        EXPECT_EQ(fight["npc"]["id"].get<int>(), static_cast<int>(boss.name));
        EXPECT_FALSE(fight["outcome"].is_null()) << fight.dump(2);
    }
    // Five tickets to start with, one spent on each fight, none paid by the first box.
    EXPECT_EQ(report["wallet"]["tickets"].get<int>(), 5 - static_cast<int>(fights.size())) << report["wallet"].dump();
}

}  // namespace
