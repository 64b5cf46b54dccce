/*
 * Checks the combo counter on the computer fighter's half: `ShowCombo` counts a hit, fades the
 * counter in and makes its number jump in size. Each hit reopens a three-second window, and when
 * it closes the counter fades out and the next hit starts from 1. The window and the fade-in
 * follow the time scale.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/UiDriver.h"
#include "tests/fight/hud/HudFixture.h"

namespace {

class NpcComboTest : public HudFixture {
protected:
    NpcUIInfor& ui() { return *hud.npc; }
    float alpha() { return ui().cgCombo->alpha; }
    float textScale() { return ui().txtCombo->transform->localScale().x; }
};

TEST_F(NpcComboTest, FirstHitShowsOneAndFadesIn) {
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    ui().ShowCombo();
    EXPECT_EQ(ui().indexCombo, 1);
    EXPECT_EQ(ui().txtCombo->text, "1");
    harness.StepSeconds(0.1);
    EXPECT_GT(alpha(), 0.0f);
    EXPECT_LT(alpha(), 1.0f);
    harness.StepSeconds(0.15);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
}

TEST_F(NpcComboTest, HitsWithinThreeSecondsKeepCounting) {
    ui().ShowCombo();
    harness.StepSeconds(2.9);
    ui().ShowCombo();
    EXPECT_EQ(ui().indexCombo, 2);
    // A repeated hit shrinks the number to 0.7, from where it grows back to full size within 0.15
    // s.
    EXPECT_FLOAT_EQ(textScale(), 0.7f);
    harness.StepSeconds(0.15);
    EXPECT_FLOAT_EQ(textScale(), 1.0f);

    // The window runs from the latest hit: 2.9 + 2.9 s after the first one it is still open.
    harness.StepSeconds(2.75);
    ui().ShowCombo();
    EXPECT_EQ(engine::UiDriver::ReadText("NpcUIInfor/cgCombo/txtCombo"), "3");
}

TEST_F(NpcComboTest, ThreeQuietSecondsCloseTheWindowAndTheNextHitCountsOne) {
    ui().ShowCombo();
    ui().ShowCombo();
    EXPECT_EQ(ui().indexCombo, 2);
    // The window closed 0.1 s ago, so the fade-out is caught halfway; 0.15 s later it must be
    // complete.
    harness.StepSeconds(3.1);
    EXPECT_FALSE(ui().isValidCombo);
    EXPECT_LT(alpha(), 1.0f);
    harness.StepSeconds(0.15);
    EXPECT_FLOAT_EQ(alpha(), 0.0f);

    ui().ShowCombo();
    EXPECT_EQ(ui().indexCombo, 1);
    EXPECT_EQ(ui().txtCombo->text, "1");
    EXPECT_TRUE(ui().isValidCombo);
}

TEST_F(NpcComboTest, WindowAndFadesFollowTheTimeScale) {
    ui().ShowCombo();
    engine::Time::SetTimeScale(0);
    // Longer than the window, so a window counted in real time would have closed.
    harness.StepSeconds(5);
    EXPECT_TRUE(ui().isValidCombo);
    EXPECT_FLOAT_EQ(alpha(), 0.0f) << "the fade-in is scaled";

    engine::Time::SetTimeScale(1);
    harness.StepSeconds(0.25);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    ui().ShowCombo();
    EXPECT_EQ(ui().indexCombo, 2);
}

}  // namespace
