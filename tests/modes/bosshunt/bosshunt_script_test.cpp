#include <gtest/gtest.h>

#include "app/Runner.h"
#include "core/hub/HubAsset.h"
#include "core/records/BossData.h"
#include "tests/app/ScriptRun.h"
#include "tests/support/TempFolder.h"

namespace {

// The boss-hunt script plays Monday's first boss and claims the boxes its health fell past.
TEST(BossHuntScriptTest, TheScriptFightsTheFirstBossAndClaimsItsBox) {
    enginetest::TempFolder scratch;
    ASSERT_EQ(RunHeadless(apptest::ScriptOptions(scratch, "bosshunt.play")), kRunCompleted);

    const auto report = apptest::ReadReport(scratch, "report.json");
    EXPECT_TRUE(report["completed"].get<bool>()) << report["failure"].dump();
    const auto& fights = report["fights"];
    ASSERT_EQ(fights.size(), 1u) << fights.dump(2);
    const auto& fight = fights[0];
    EXPECT_EQ(fight["mode"], "BossHun");
    const auto boss = HubAsset::Load<BossData>("data/BossData").listBossInWeakend[0].listPrivateBossData[0];
    EXPECT_EQ(fight["npc"]["id"].get<int>(), static_cast<int>(boss.name));
    EXPECT_FALSE(fight["outcome"].is_null()) << fight.dump(2);
    // Five tickets to start with, one spent on the fight.
    EXPECT_EQ(report["wallet"]["tickets"].get<int>(), 4) << report["wallet"].dump();
}

}  // namespace
