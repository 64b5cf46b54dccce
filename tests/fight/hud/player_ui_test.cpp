/*
 * Exercises the player's half of the HUD: the readiness tints of the five buttons, the shot cost
 * and cooldown strip, the full-energy effect and the transform button. The checks are called
 * directly with chosen readiness, without a fighter behind them. The strip is a tween that runs in
 * real time under the id `kStartShootTween`, and button clicks are followed through to the virtual
 * input.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/VirtualInput.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiDriver.h"
#include "tests/fight/hud/HudFixture.h"

namespace {

class PlayerUiTest : public HudFixture {
protected:
    // The base set-up must come first, since it builds the HUD whose colours are set here. The two
    // colours differ so that a wrong tint shows.
    void SetUp() override {
        HudFixture::SetUp();
        hud.player->colorEnalbe = {1, 1, 1, 1};
        hud.player->colorDisable = {0.4f, 0.4f, 0.4f, 1};
    }
    PlayerUIInfor& ui() { return *hud.player; }
};

TEST_F(PlayerUiTest, EachCheckTintsItsOwnButtonByReadiness) {
    struct Case {
        const char* name;
        std::function<void(PlayerUIInfor&, bool)> check;
        // A pointer to member names the button without needing the HUD, so the check and its
        // button sit side by side in the table.
        engine::Image* PlayerUIInfor::*button;
    };
    const Case cases[] = {
        {"shot", [](PlayerUIInfor& p, bool can) { p.CheckShootUI(false, can, "10"); }, &PlayerUIInfor::imgSkillShoot},
        {"dash", [](PlayerUIInfor& p, bool can) { p.CheckDashUI(can); }, &PlayerUIInfor::imgDash},
        {"ultimate", [](PlayerUIInfor& p, bool can) { p.CheckUltimateUI(can); }, &PlayerUIInfor::imgSkillUltimate},
        {"other", [](PlayerUIInfor& p, bool can) { p.CheckAnotherSkillUI(can); }, &PlayerUIInfor::imgSkillAnother},
        {"transform", [](PlayerUIInfor& p, bool can) { p.CheckTranformerSkillUI(can); }, &PlayerUIInfor::imgTranformer},
    };
    engine::Image* all[] = {ui().imgSkillShoot, ui().imgDash, ui().imgSkillUltimate, ui().imgSkillAnother,
                            ui().imgTranformer};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clear is neither of the readiness colours, so a check that touches a neighbouring button
        // is caught below.
        for (engine::Image* image : all) image->color = engine::Color::clear();
        engine::Image* button = ui().*c.button;
        c.check(ui(), false);
        EXPECT_EQ(button->color, ui().colorDisable);
        c.check(ui(), true);
        EXPECT_EQ(button->color, ui().colorEnalbe);
        for (engine::Image* other : all) {
            if (other != button) {
                EXPECT_EQ(other->color, engine::Color::clear());
            }
        }
    }
}

TEST_F(PlayerUiTest, SkillCheckTintsAllFiveAndShowsTheShotCost) {
    ui().CheckShootUI(true, true, "5");
    // The strip is stopped and parked by hand at 0.3, a value that neither a restart nor a running
    // tween would leave in place.
    engine::Tweens::Kill(PlayerUIInfor::kStartShootTween);
    ui().imgSliderShoot->fillAmount = 0.3f;

    SkillReadiness readiness;
    readiness.canShoot = true;
    readiness.canDash = false;
    readiness.canUltilmate = true;
    readiness.canAnotherSkill = false;
    readiness.canTranformerSkill = true;
    readiness.currentManaShoot = "15";
    ui().CheckSkillUI(readiness);

    EXPECT_EQ(ui().imgSkillShoot->color, ui().colorEnalbe);
    EXPECT_EQ(ui().imgDash->color, ui().colorDisable);
    EXPECT_EQ(ui().imgSkillUltimate->color, ui().colorEnalbe);
    EXPECT_EQ(ui().imgSkillAnother->color, ui().colorDisable);
    EXPECT_EQ(ui().imgTranformer->color, ui().colorEnalbe);
    EXPECT_EQ(engine::UiDriver::ReadText("PlayerUIInfor/imgSkillShoot/txtManaShoot"), "15");
    EXPECT_FLOAT_EQ(ui().imgSliderShoot->fillAmount, 0.3f) << "a plain refresh must not restart the strip";
}

TEST_F(PlayerUiTest, TransformReadinessDrivesTheFullEnergyEffect) {
    ui().CheckTranformerSkillUI(true);
    EXPECT_TRUE(ui().objEffectMana->activeSelf());
    ui().CheckTranformerSkillUI(false);
    EXPECT_FALSE(ui().objEffectMana->activeSelf());
}

TEST_F(PlayerUiTest, ShotStripEmptiesOverThreeSecondsOfRealTime) {
    // The first argument starts the strip and the second sets the tint, so a fresh shot can show a
    // full strip on a button that is not ready.
    ui().CheckShootUI(true, false, "20");
    EXPECT_FLOAT_EQ(ui().imgSliderShoot->fillAmount, 1.0f);
    EXPECT_EQ(ui().imgSkillShoot->color, ui().colorDisable);

    engine::Time::SetTimeScale(0);
    // Half of the three seconds with the game clock stopped: a strip in game time would still be
    // full.
    harness.StepSeconds(1.5);
    EXPECT_NEAR(ui().imgSliderShoot->fillAmount, 0.5f, 0.02f);
    // At 2.95 s about 0.05 / 3 = 0.017 of the strip is left; 0.1 s later it must be empty.
    harness.StepSeconds(1.45);
    EXPECT_GT(ui().imgSliderShoot->fillAmount, 0.0f);
    harness.StepSeconds(0.1);
    EXPECT_FLOAT_EQ(ui().imgSliderShoot->fillAmount, 0.0f);
}

TEST_F(PlayerUiTest, ANewShotRestartsTheStripFromFull) {
    ui().CheckShootUI(true, true, "10");
    harness.StepSeconds(2);
    ASSERT_LT(ui().imgSliderShoot->fillAmount, 0.5f);

    ui().CheckShootUI(true, true, "20");
    EXPECT_FLOAT_EQ(ui().imgSliderShoot->fillAmount, 1.0f);
    // 3.5 s after the first shot but 1.5 s after the second, so a fill near 0.5 belongs to the
    // second strip.
    harness.StepSeconds(1.5);
    EXPECT_NEAR(ui().imgSliderShoot->fillAmount, 0.5f, 0.02f);
    // `Kill` returns how many tweens it stopped under the id; 2 would mean that both strips were
    // writing to the same image.
    EXPECT_EQ(engine::Tweens::Kill(PlayerUIInfor::kStartShootTween), 1) << "the old strip must have been stopped";
}

TEST_F(PlayerUiTest, TransformButtonTapsItsInputUntilDisabled) {
    ASSERT_TRUE(engine::UiDriver::Click("PlayerUIInfor/imgTranformer"));
    // The input is read one step after the click, here and for the later clicks.
    harness.Step();
    EXPECT_TRUE(engine::VirtualInput::GetButtonDown("TranformMode"));

    ui().DisableTranformBtn();
    EXPECT_FALSE(engine::UiDriver::IsShown("PlayerUIInfor/imgTranformer"));
    // These steps let the first tap pass, so that it cannot be taken for a press from the disabled
    // button.
    harness.Step(2);
    enginetest::LogCapture log;
    EXPECT_FALSE(engine::UiDriver::Click("PlayerUIInfor/imgTranformer"));
    harness.Step();
    EXPECT_FALSE(engine::VirtualInput::GetButtonDown("TranformMode"));
    // The other buttons still reach the input.
    EXPECT_TRUE(engine::UiDriver::Click("PlayerUIInfor/imgDash"));
    harness.Step();
    EXPECT_TRUE(engine::VirtualInput::GetButtonDown("Dash"));
}

TEST_F(PlayerUiTest, TransformEffectShowsTheAnimation) {
    EXPECT_FALSE(ui().skeletonTranform->gameObject->activeSelf());
    ui().TranformEffect();
    EXPECT_TRUE(ui().skeletonTranform->gameObject->activeSelf());
    hud.npc->TranformEffect();
    EXPECT_TRUE(hud.npc->skeletonTranform->gameObject->activeSelf());
}

}  // namespace
