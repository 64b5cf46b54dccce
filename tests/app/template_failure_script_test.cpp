#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/Runner.h"
#include "engine/core/Assets.h"
#include "tests/support/TempFolder.h"

namespace {

std::string Script(const std::string& name) { return engine::Assets::Root() + "/play/" + name; }

TEST(TemplateFailureScript, AFighterThatCannotBeBuiltTakesThePlayerHomeFromTheFight) {
    enginetest::TempFolder scratch;
    const std::string profile = scratch.File("profile");
    RunnerOptions tutorial;
    tutorial.profile = profile;
    tutorial.seed = 5;
    tutorial.script = Script("tutorial.play");
    ASSERT_EQ(RunHeadless(tutorial), kRunCompleted) << "the script starts from a profile past the tutorial";

    scratch.Write("profile/settings.json", R"({"failTemplates": ["Npc/71"]})");
    RunnerOptions run;
    run.profile = profile;
    run.seed = 5;
    run.script = Script("template_failure.play");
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
