/*
 * Checks text that types itself out, by recording each string the typed value hands to its setter.
 * The value is built with a setter, the line and a rich text switch, then started as an ordinary
 * tween, so duration, ids and completion work as for any other. The recorded list shows the order
 * of the steps and that each text arrives only once, however many frames lie between two
 * characters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/tween/Tweens.h"
#include "engine/tween/TypedTextValue.h"
#include "tests/support/EngineHarness.h"

using engine::Ease;
using ::testing::ElementsAre;

namespace {

// A text box that keeps every distinct text it was given.
struct TextBox {
    std::string text = "old line";
    std::vector<std::string> shown;

    // Linear easing spaces the characters evenly, which the frame counts in the tests rely on. The
    // tween gets no target and its setter captures this box, so the box must outlive the typing.
    engine::Tween Type(std::string line, float duration, bool richText = true) {
        auto value = std::make_unique<engine::TypedTextValue>(
            [this](const std::string& t) {
                text = t;
                shown.push_back(t);
            },
            std::move(line), richText);
        return engine::Tweens::Start(std::move(value), duration, nullptr).SetEase(Ease::Linear);
    }
};

TEST(TypedText, RevealsOneCharacterAfterAnotherOverTheDuration) {
    enginetest::EngineHarness harness;
    TextBox box;
    bool done = false;
    box.Type("Fight", 0.5f).OnComplete([&] { done = true; });

    harness.Step(15);
    EXPECT_EQ(box.text, "Fi");  // half way: 2.5 of 5 characters
    EXPECT_FALSE(done);
    harness.Step(15);
    EXPECT_TRUE(done);
    // Six texts come out of 30 frames: the empty one that replaces the old line, then one for each
    // character.
    EXPECT_THAT(box.shown, ElementsAre("", "F", "Fi", "Fig", "Figh", "Fight"));
}

TEST(TypedText, CountsCodePointsAndNeverSplitsOne) {
    enginetest::EngineHarness harness;
    TextBox box;
    box.Type("Xin chào", 0.8f);  // 'à' takes two bytes

    harness.Step(48);
    // Eight characters give nine texts with the empty one; counting the nine bytes would give ten.
    ASSERT_EQ(box.shown.size(), 9u);
    EXPECT_EQ(box.shown[6], "Xin ch");
    EXPECT_EQ(box.shown[7], "Xin chà");
    EXPECT_EQ(box.shown[8], "Xin chào");
}

TEST(TypedText, RichTextTagsCountAsNoCharacterAndAreNeverCut) {
    enginetest::EngineHarness harness;
    TextBox rich, plain;
    rich.Type("<color=red>ab</color>c", 0.3f);
    plain.Type("<b>", 0.3f, false);

    harness.Step(18);
    // Three visible characters share the 0.3 s. An opening tag appears together with the character
    // after it, and a closing tag with the character before it, so no step shows a tag alone.
    EXPECT_THAT(rich.shown, ElementsAre("", "<color=red>a", "<color=red>ab</color>", "<color=red>ab</color>c"));
    EXPECT_THAT(plain.shown, ElementsAre("", "<", "<b", "<b>"));
}

TEST(TypedText, SkippingKillsTheTypingByIdAndLeavesTheTextAsTheCallerSetsIt) {
    enginetest::EngineHarness harness;
    TextBox box;
    bool done = false;
    box.Type("Press the attack button", 1.0f).SetId("ShowText").SetUpdate(true).OnComplete([&] { done = true; });

    harness.Step(20);
    EXPECT_EQ(engine::Tweens::Kill("ShowText"), 1);
    // The caller's own text goes in after the kill; one more write from the typing would overwrite
    // it.
    box.text.clear();
    harness.Step(60);
    EXPECT_EQ(box.text, "");
    EXPECT_FALSE(done);
}

}  // namespace
