#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/Runner.h"
#include "tests/app/ScriptRun.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(TemplateFailureScript, AFighterThatCannotBeBuiltTakesThePlayerHomeFromTheFight) {
    enginetest::TempFolder scratch;
    const std::string profile = scratch.File("profile");
    apptest::PlayTheTutorial(profile);

    scratch.Write("profile/settings.json", R"({"failTemplates": ["Npc/71"]})");
    RunnerOptions run;
    run.profile = profile;
    run.seed = 5;
    run.script = apptest::AssetScript("template_failure.play");
    run.report = scratch.File("report.json");
    ASSERT_EQ(RunHeadless(run), kRunCompleted);

    const auto report = nlohmann::json::parse(scratch.Read("report.json"));
    EXPECT_TRUE(report["completed"].get<bool>()) << report.dump(2);
    const auto scenes = report["scenes"].get<std::vector<std::string>>();
    ASSERT_GE(scenes.size(), 2u) << report.dump(2);
    EXPECT_EQ(scenes[scenes.size() - 2], "GamePlay");
    EXPECT_EQ(scenes.back(), "HomeScene");
}

}  // namespace
