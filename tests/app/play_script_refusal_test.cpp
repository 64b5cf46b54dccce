/*
 * Checks the script command that stops a run when a given object is shown, against a small menu
 * with one inactive object and one faded out. The script passes the command while nothing it names
 * can be seen, then the test fades the notice in and expects the failure, with its line and text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/play/PlayScript.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/support/EngineHarness.h"

namespace {

using Status = PlayScript::Status;

// A popup telling of a refusal stops the script with the script's own words; one that is
// hidden, faded out or missing lets it go on.
TEST(PlayScriptRefusalTest, FailIfShownStopsTheRunOnlyWhenTheObjectIsShownNow) {
    enginetest::EngineHarness harness{3};
    engine::CanvasGroup* notice = nullptr;
    harness.BuildScene("Menu", [&notice] {
        engine::GameObject* menu = engine::GameObject::Create("Menu");
        notice = engine::GameObject::Create("Notice", menu->transform)->AddComponent<engine::CanvasGroup>();
        notice->alpha = 0;
        engine::GameObject::Create("Closed", menu->transform)->SetActive(false);
    });
    auto parsed = PlayScript::Parse(
        "fail-if-shown Menu/Closed|Menu/Missing \"never\"\n"
        "fail-if-shown Menu/Notice \"faded out\"\n"
        "log past\n"
        "fail-if-shown Menu/Closed|Menu/Notice \"the sign-up was refused\"\n"
        "log never\n",
        "test.play");
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    PlayScript script = parsed.value();
    std::vector<std::string> printed;
    PlayScript::Context context{nullptr, nullptr, [&printed](const std::string& line) { printed.push_back(line); }};
    Status status = Status::Running;
    for (int frame = 0; frame < 3 && status == Status::Running; ++frame) {
        harness.Step();
        status = script.Update(context);
    }
    ASSERT_EQ(status, Status::Running);
    EXPECT_EQ(printed, std::vector<std::string>{"past"});
    notice->alpha = 1;
    harness.Step();
    EXPECT_EQ(script.Update(context), Status::Failed);
    EXPECT_EQ(script.failure(), "test.play:4: Menu/Notice is shown: the sign-up was refused");
    EXPECT_EQ(printed, std::vector<std::string>{"past"});

    // The text is required, and its absence is refused at parsing, before anything runs.
    const auto missingText = PlayScript::Parse("fail-if-shown Menu/Notice\n", "test.play");
    ASSERT_FALSE(missingText.ok());
    EXPECT_EQ(missingText.error(), "test.play:1: expected fail-if-shown <object path> <text>");
}

}  // namespace
