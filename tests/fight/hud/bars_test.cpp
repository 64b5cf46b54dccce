/*
 * Pushes health and energy into both halves of the fight HUD and reads back the fills, texts and
 * effects. A health change moves the health bar at once, while a red bar keeps the old value
 * through a two-second wait in game time and then slides to the new value in real time. A further
 * hit restarts that wait, and `isDoFillHp` tells whether the latest hit's slide is running. With
 * the fixture's maxima of 100, a pushed 80 reads as a fill of 0.8.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UiDriver.h"
#include "tests/fight/hud/HudFixture.h"

namespace {

using BarsTest = HudFixture;

TEST_F(BarsTest, RedBarWaitsTwoSecondsAfterTheLastHitThenSlides) {
    InforBaseController* bars = hud.npc;
    bars->ChangeValueHP(80);
    EXPECT_FLOAT_EQ(bars->imgSliderHealth->fillAmount, 0.8f);
    EXPECT_FLOAT_EQ(bars->imgSliderRed->fillAmount, 1.0f);

    // The first wait is half over here, so the second hit has to restart it rather than let it run
    // on.
    harness.StepSeconds(1.0);
    bars->ChangeValueHP(60);
    EXPECT_FLOAT_EQ(bars->imgSliderHealth->fillAmount, 0.6f);

    // 2.9 s after the first hit, 1.9 s after the second: still waiting.
    harness.StepSeconds(1.9);
    EXPECT_FLOAT_EQ(bars->imgSliderRed->fillAmount, 1.0f);
    EXPECT_FALSE(bars->isDoFillHp);

    // Now 2.1 s after the second hit, so the slide is caught between its start at 1.0 and its end
    // at 0.6.
    harness.StepSeconds(0.2);
    EXPECT_TRUE(bars->isDoFillHp);
    EXPECT_LT(bars->imgSliderRed->fillAmount, 1.0f);
    EXPECT_GT(bars->imgSliderRed->fillAmount, 0.6f);

    // At 2.3 s the slide has ended and must have cleared its flag.
    harness.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(bars->imgSliderRed->fillAmount, 0.6f);
    EXPECT_FALSE(bars->isDoFillHp);
}

TEST_F(BarsTest, RedBarWaitsInGameTimeAndSlidesInRealTime) {
    InforBaseController* bars = hud.player;
    bars->ChangeValueHP(50);
    engine::Time::SetTimeScale(0);
    // Five seconds exceed the wait, so a wait counted in real time would already have moved the
    // red bar.
    harness.StepSeconds(5);
    EXPECT_FLOAT_EQ(bars->imgSliderRed->fillAmount, 1.0f) << "the wait must stand still at time scale 0";

    engine::Time::SetTimeScale(1);
    harness.StepSeconds(2.05);
    ASSERT_TRUE(bars->isDoFillHp);
    // A charge cinematic stops the clock mid-slide: the slide still ends on time.
    engine::Time::SetTimeScale(0);
    harness.StepSeconds(0.25);
    EXPECT_FLOAT_EQ(bars->imgSliderRed->fillAmount, 0.5f);
    EXPECT_FALSE(bars->isDoFillHp);
}

TEST_F(BarsTest, HitDuringTheSlideSnapsTheRedBarAndWaitsAgain) {
    InforBaseController* bars = hud.npc;
    bars->ChangeValueHP(60);
    harness.StepSeconds(2.1);
    ASSERT_TRUE(bars->isDoFillHp);

    // The red bar was between 1.0 and 0.6 and must jump straight to 0.4, without a slide.
    bars->ChangeValueHP(40);
    EXPECT_FALSE(bars->isDoFillHp);
    EXPECT_FLOAT_EQ(bars->imgSliderRed->fillAmount, 0.4f);

    // The slide already under way runs to its own end; the new hit's slide comes 2 s later.
    harness.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(bars->imgSliderRed->fillAmount, 0.6f);
    // 1.9 s after the second hit its wait is still open; the next step passes 2 s and leaves time
    // for the slide.
    harness.StepSeconds(1.6);
    EXPECT_FLOAT_EQ(bars->imgSliderRed->fillAmount, 0.6f);
    harness.StepSeconds(0.4);
    EXPECT_FLOAT_EQ(bars->imgSliderRed->fillAmount, 0.4f);
}

TEST_F(BarsTest, SlideOutlivingItsBarEndsOnTheImageWithoutCallingBack) {
    InforBaseController* bars = hud.npc;
    // Taken before the bar is destroyed, because `bars` must not be read afterwards.
    engine::Image* red = bars->imgSliderRed;
    bars->ChangeValueHP(30);
    harness.StepSeconds(2.1);
    ASSERT_TRUE(bars->isDoFillHp);

    // The bar goes mid-slide; its image stays, and the slide ends on it (a call back into
    // the destroyed bar shows under AddressSanitizer).
    engine::Destroy(bars);
    harness.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(red->fillAmount, 0.3f);
}

TEST_F(BarsTest, EnergyBarTextAndFullEffect) {
    struct Case {
        float value;
        float fill;
        std::string text;
        bool full;
    };
    // The order matters: each bar has to switch its effect off after 100 and on again at 130. At
    // 130 the fill stops at 1 while the text shows the raw value.
    const Case cases[] = {
        {100, 1.0f, "100/100", true}, {99.6f, 0.996f, "100/100", false},  // the text rounds, the effect does not
        {50, 0.5f, "50/100", false},  {0, 0.0f, "0/100", false},         {130, 1.0f, "130/100", true},
    };
    for (InforBaseController* bars :
         {static_cast<InforBaseController*>(hud.player), static_cast<InforBaseController*>(hud.npc)}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(bars->name() + " " + c.text);
            bars->ChangeValueMP(c.value);
            EXPECT_FLOAT_EQ(bars->imgSliderMana->fillAmount, c.fill);
            EXPECT_EQ(bars->txtMana->text, c.text);
            EXPECT_EQ(bars->objEffectMana->activeSelf(), c.full);
        }
    }
}

TEST_F(BarsTest, EnergyTextFollowsTheSameValuePushedAgain) {
    hud.player->StatValue(400, 100);
    hud.player->ChangeValueMP(50);
    // Overwriting the text by hand exposes an update that is skipped because the value has not
    // changed.
    hud.player->txtMana->text = "written over";
    hud.player->ChangeValueMP(50);
    EXPECT_EQ(hud.player->txtMana->text, "50/100");
    hud.player->StatValue(400, 200);
    hud.player->ChangeValueMP(50);
    EXPECT_EQ(hud.player->txtMana->text, "50/200");
}

TEST_F(BarsTest, StatValueRescalesTheNextChange) {
    hud.player->StatValue(400, 250);
    hud.player->ChangeValueHP(100);
    hud.player->ChangeValueMP(250);
    EXPECT_FLOAT_EQ(hud.player->imgSliderHealth->fillAmount, 0.25f);
    EXPECT_EQ(engine::UiDriver::ReadText("PlayerUIInfor/txtMana"), "250/250");
    EXPECT_TRUE(engine::UiDriver::IsShown("PlayerUIInfor/objEffectMana"));
}

TEST_F(BarsTest, MissingMaximumShowsEmptyAndLogs) {
    enginetest::LogCapture log;
    hud.npc->StatValue(0, 0);
    hud.npc->ChangeValueHP(10);
    hud.npc->ChangeValueMP(10);
    EXPECT_FLOAT_EQ(hud.npc->imgSliderHealth->fillAmount, 0.0f);
    EXPECT_FLOAT_EQ(hud.npc->imgSliderMana->fillAmount, 0.0f);
    EXPECT_TRUE(log.Contains("health maximum is not set"));
    EXPECT_TRUE(log.Contains("energy maximum is not set"));
}

}  // namespace
