/*
 * Drives the virtual input layer the way a frame loop would. A test feeds presses, releases, taps
 * or stick positions through static VirtualInput calls, advances one frame with the harness's
 * Step, then reads the result. Input is sampled during the step, so a query made between feeding
 * and stepping still shows the previous frame. The tests also fix what a reset, a feeder callback
 * and two names with equal hashes do to that cycle.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/VariableJoystick.h"
#include "engine/input/VirtualInput.h"
#include "tests/support/EngineHarness.h"

using engine::VirtualInput;

namespace {

struct Frame {
    bool held, down, up;
};

class VirtualInputTest : public ::testing::Test {
protected:
    enginetest::EngineHarness harness;
    // Takes all three flags between the same two steps, so one expectation can also check the
    // flags that have to be off.
    Frame Read(const std::string& name) {
        return {VirtualInput::GetButton(name), VirtualInput::GetButtonDown(name), VirtualInput::GetButtonUp(name)};
    }
};

TEST_F(VirtualInputTest, PressHoldReleaseGivesDownOnceThenUpOnce) {
    VirtualInput::Press("Defense");
    EXPECT_FALSE(VirtualInput::GetButton("Defense")) << "nothing changes before the frame samples";
    harness.Step();
    Frame f = Read("Defense");
    EXPECT_TRUE(f.held && f.down && !f.up);
    harness.Step();
    f = Read("Defense");
    EXPECT_TRUE(f.held && !f.down && !f.up);
    VirtualInput::Release("Defense");
    // A release waits for the next step just as a press does; in that frame up is set and held is
    // already gone.
    harness.Step();
    f = Read("Defense");
    EXPECT_TRUE(!f.held && !f.down && f.up);
    harness.Step();
    f = Read("Defense");
    EXPECT_TRUE(!f.held && !f.down && !f.up);
}

TEST_F(VirtualInputTest, TapIsDownForExactlyOneFrame) {
    VirtualInput::Tap("Shoot");
    harness.Step();
    EXPECT_TRUE(VirtualInput::GetButtonDown("Shoot"));
    // No Release is fed here: a tap ends by itself on the second step, which reports up.
    harness.Step();
    EXPECT_FALSE(VirtualInput::GetButtonDown("Shoot"));
    EXPECT_TRUE(VirtualInput::GetButtonUp("Shoot"));
    EXPECT_FALSE(VirtualInput::GetButton("Shoot"));
}

TEST_F(VirtualInputTest, JoystickAxesAreClampedAndDeadZoneApplies) {
    auto* go = engine::GameObject::Create("Joystick");
    auto* joystick = go->AddComponent<engine::VariableJoystick>();
    joystick->deadZone = 0.1f;
    // 3.0 is clamped to 1.0, while 0.05 lies inside the 0.1 dead zone and reads as 0.
    VirtualInput::SetJoystick(3.0f, 0.05f);
    harness.Step();
    EXPECT_FLOAT_EQ(joystick->Horizontal(), 1.0f);
    EXPECT_FLOAT_EQ(joystick->Vertical(), 0.0f);
    // -0.5 comes back unchanged, so the dead zone cuts small values off without rescaling the
    // rest.
    VirtualInput::SetJoystick(-0.5f, -2.0f);
    harness.Step();
    EXPECT_FLOAT_EQ(joystick->Horizontal(), -0.5f);
    EXPECT_FLOAT_EQ(joystick->Vertical(), -1.0f);
}

TEST_F(VirtualInputTest, FeederRunsEveryFrameBeforeSampling) {
    int calls = 0;
    // Call 1 is odd and holds the button, call 2 is even and lets it go. Were the feeder run after
    // sampling, each edge would show one frame late.
    VirtualInput::SetFeeder([&] {
        ++calls;
        VirtualInput::SetButton("Att", calls % 2 == 1);
    });
    harness.Step();
    EXPECT_TRUE(VirtualInput::GetButtonDown("Att"));
    harness.Step();
    EXPECT_TRUE(VirtualInput::GetButtonUp("Att"));
    EXPECT_EQ(calls, 2);
}

TEST_F(VirtualInputTest, BackKeyAndPointerLastOneFrame) {
    VirtualInput::TapBack();
    VirtualInput::TapPointer({10, 20});
    harness.Step();
    EXPECT_TRUE(VirtualInput::BackDown());
    EXPECT_TRUE(VirtualInput::PointerDown());
    EXPECT_FLOAT_EQ(VirtualInput::PointerPosition().y, 20.0f);
    harness.Step();
    EXPECT_FALSE(VirtualInput::BackDown());
    EXPECT_FALSE(VirtualInput::PointerDown());
}

TEST_F(VirtualInputTest, ResetForgetsEverything) {
    VirtualInput::Press("PowerUp");
    harness.Step();
    // The button is still held at this point. The check after the next step shows that the press
    // does not come back when input is sampled again.
    engine::Engine::Reset();
    EXPECT_FALSE(VirtualInput::GetButton("PowerUp"));
    harness.Step();
    EXPECT_FALSE(VirtualInput::GetButton("PowerUp"));
}

// The runner feeds texts, the game reads literals and the HUD keeps pointers: one button.
TEST_F(VirtualInputTest, EveryFormOfANameReachesTheSameButton) {
    const std::string fed = "AnotherSkill";
    VirtualInput::Press(fed);
    VirtualInput::Tap(std::string_view("Ultimate"));
    harness.Step();
    EXPECT_TRUE(VirtualInput::GetButtonDown("AnotherSkill"));
    EXPECT_TRUE(VirtualInput::GetButton(fed.c_str()));
    EXPECT_TRUE(VirtualInput::GetButtonDown("Ultimate"));
    EXPECT_FALSE(VirtualInput::GetButton("AnotherSkil")) << "a near name is another button";
    VirtualInput::Release("AnotherSkill");
    harness.Step();
    EXPECT_TRUE(VirtualInput::GetButtonUp(std::string_view(fed)));
    // Ultimate was tapped, so it goes up on this step without the release that AnotherSkill
    // needed.
    EXPECT_TRUE(VirtualInput::GetButtonUp("Ultimate"));
}

// "ynO" and "Wgca" share a 32-bit FNV-1a hash: the second is refused where it is first
// fed, and reading it never reads the first.
TEST_F(VirtualInputTest, AButtonWhoseHashIsTakenIsRefusedLoudly) {
    static_assert(engine::NameId::Hash("ynO") == engine::NameId::Hash("Wgca"));
    enginetest::LogCapture log;
    // The order decides the outcome: the name fed first keeps the hash, and the later one is
    // refused.
    VirtualInput::Press("ynO");
    VirtualInput::Tap("Wgca");
    harness.Step();
    EXPECT_TRUE(log.Contains("button \"Wgca\" has the hash of \"ynO\""));
    EXPECT_TRUE(VirtualInput::GetButton("ynO"));
    EXPECT_FALSE(VirtualInput::GetButton("Wgca"));
    EXPECT_FALSE(VirtualInput::GetButtonDown("Wgca"));
}

}  // namespace
