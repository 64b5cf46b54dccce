/*
 * Makes one fighter's template fail through the profile's settings, then checks from the report
 * that the run still completes and goes from the fight scene straight home.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/Runner.h"
#include "tests/app/ScriptRun.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(TemplateFailureScript, AFighterThatCannotBeBuiltTakesThePlayerHomeFromTheFight) {
    enginetest::TempFolder scratch;
    apptest::PlayTheTutorial(scratch);

    // Written after the tutorial run, so only the scripted run below meets the failure.
    scratch.Write("profile/settings.json", R"({"failTemplates": ["Npc/71"]})");
    ASSERT_EQ(RunHeadless(apptest::ScriptOptions(scratch, "template_failure.play")), kRunCompleted);

    const auto report = apptest::ReadReport(scratch, "report.json");
    EXPECT_TRUE(report["completed"].get<bool>()) << report.dump(2);
    const auto scenes = report["scenes"].get<std::vector<std::string>>();
    // Stops here on a shorter list, as size() - 2 would wrap around.
    ASSERT_GE(scenes.size(), 2u) << report.dump(2);
    EXPECT_EQ(scenes[scenes.size() - 2], "GamePlay");
    EXPECT_EQ(scenes.back(), "HomeScene");
}

}  // namespace
