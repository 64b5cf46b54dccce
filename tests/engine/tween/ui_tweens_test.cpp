/*
 * Drives the shortcuts for canvas groups, images and text on a panel that carries one of each. The
 * tests set a starting look, run the tween over a known number of frames and read the component's
 * own fields back, exactly at the end and loosely on the way. They also cover what is special to
 * these elements: a fill kept within its range, fades that touch alpha alone, typed text that can
 * be skipped, and elements that are destroyed or null.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineHarness.h"

using engine::CanvasGroup;
using engine::Color;
using engine::Ease;
using engine::GameObject;
using engine::Image;
using engine::Text;

namespace {

struct UiTweens : ::testing::Test {
    // Declared first so that the engine is up before the panel and its components are created.
    enginetest::EngineHarness harness;
    GameObject* panel = GameObject::Create("Panel");
    CanvasGroup* group = panel->AddComponent<CanvasGroup>();
    Image* bar = panel->AddComponent<Image>();
    Text* label = panel->AddComponent<Text>();
};

TEST_F(UiTweens, CanvasGroupFadeEndsFullyShown) {
    group->alpha = 0;
    bool shown = false;
    // The state is read inside the completion, so the final alpha must already be written when the
    // callback runs; 0.3 s is 18 frames.
    engine::DOFade(group, 1, 0.3f).OnComplete([&] { shown = group->IsFullyShown(); });

    harness.Step(9);
    EXPECT_GT(group->alpha, 0.0f);
    EXPECT_LT(group->alpha, 1.0f);
    harness.Step(9);
    EXPECT_TRUE(shown);
}

TEST_F(UiTweens, RedBarCatchesUpOnUnscaledTimeWhileTheGameStands) {
    bar->fillAmount = 0.9f;
    bool catchingUp = true;
    engine::Time::SetTimeScale(0);
    engine::DOFillAmount(bar, 0.4f, 0.2f).SetUpdate(true).OnComplete([&] { catchingUp = false; });

    harness.Step(12);
    EXPECT_EQ(bar->fillAmount, 0.4f);
    EXPECT_FALSE(catchingUp);
}

TEST_F(UiTweens, FillAmountStaysInsideTheBarUnderAnOvershootingEase) {
    bar->fillAmount = 0.5f;
    engine::DOFillAmount(bar, 1.0f, 0.5f).SetEase(Ease::OutBack);

    for (int i = 0; i < 30; ++i) {
        harness.Step();
        // Checked after each frame because the overshoot falls in the middle: at progress 0.7
        // OutBack is about 1.08, which unclamped would give a fill of 0.5 + 0.5 * 1.08 = 1.04.
        ASSERT_LE(bar->fillAmount, 1.0f);
    }
    EXPECT_EQ(bar->fillAmount, 1.0f);
}

TEST_F(UiTweens, ImageAndTextFadesChangeOnlyTheAlpha) {
    bar->color = {1, 0.5f, 0.25f, 1};
    label->color = {0, 1, 1, 0};
    // The fades run in opposite directions over colours with unequal channels, so a change to red,
    // green or blue would show in the comparison.
    engine::DOFade(bar, 0, 0.2f);
    engine::DOFade(label, 1, 0.2f);

    harness.Step(12);
    EXPECT_EQ(bar->color, (Color{1, 0.5f, 0.25f, 0}));
    EXPECT_EQ(label->color, (Color{0, 1, 1, 1}));
}

TEST_F(UiTweens, ColourTweensReachTheirColour) {
    bar->color = Color::white();
    label->color = Color::black();
    engine::DOColor(bar, {1, 1, 1, 0}, 0.2f);
    engine::DOColor(label, Color::red(), 0.2f).SetEase(Ease::Linear);

    harness.Step(6);
    // 6 of 12 frames on a linear ease bring red half way from 0 to 1.
    EXPECT_FLOAT_EQ(label->color.r, 0.5f);
    harness.Step(6);
    EXPECT_EQ(bar->color, (Color{1, 1, 1, 0}));
    EXPECT_EQ(label->color, Color::red());
}

TEST_F(UiTweens, TypedTextIsKilledByIdOnSkip) {
    label->text = "old";
    engine::DOText(label, "Xin chào", 1.0f).SetEase(Ease::Linear).SetId("AnimText").SetUpdate(true);

    engine::Time::SetTimeScale(0);
    // Half of the 1 s reveals 4 of the 8 characters, and the space counts as one. The tween runs
    // on although the time scale was set to 0 after it started.
    harness.Step(30);
    EXPECT_EQ(label->text, "Xin ");
    engine::Tweens::Kill("AnimText");
    label->text.clear();
    harness.Step(60);
    EXPECT_EQ(label->text, "");
}

TEST_F(UiTweens, DestroyedElementEndsItsTweens) {
    bool done = false;
    auto fade = engine::DOFade(group, 0, 0.5f).OnComplete([&] { done = true; });
    auto typing = engine::DOText(label, "Round 1", 0.5f);

    harness.Step(5);
    // Destroying the panel takes its components along, and both tweens, aimed at different
    // components, must end with them.
    engine::Destroy(panel);
    harness.Step(60);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(typing.IsActive());
    EXPECT_FALSE(done);
}

TEST_F(UiTweens, NullElementsLogErrors) {
    enginetest::LogCapture log;
    // DOFade is overloaded for the element types, so a bare nullptr would be ambiguous and the
    // cast picks one.
    EXPECT_FALSE(engine::DOFade(static_cast<CanvasGroup*>(nullptr), 1, 0.2f).IsActive());
    EXPECT_FALSE(engine::DOText(nullptr, "x", 0.2f).IsActive());
    EXPECT_EQ(log.Count("no target to tween"), 2u);
}

}  // namespace
