/*
 * Checks how a following camera picks its position: the weighted centre of its targets, taken per
 * axis, then clamped to any numeric bounds. Each test builds a CameraRig, registers targets, and
 * lets the harness run frames before reading the rig's position, because the camera moves during a
 * step and not when a target is added or moved. Other tests cover targets and bounds that come and
 * go while the camera runs, the switch between fixed and late update, and which camera counts as
 * the main one.
 */
#include <gtest/gtest.h>

#include "engine/core/Easing.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/fx/Camera.h"
#include "engine/fx/CameraBounds.h"
#include "engine/fx/MultiTargetCamera.h"
#include "tests/engine/fx/CameraRig.h"
#include "tests/support/EngineHarness.h"

using engine::CameraUpdateType;
using engine::Vector3;
using fxtest::CameraRig;
using fxtest::MakeTarget;

namespace {

class CameraFollowTest : public ::testing::Test {
protected:
    enginetest::EngineHarness harness;
};

// One row of the framing table: two target positions, each with a horizontal and a vertical
// influence, and the camera x and y they should give.
struct FramingCase {
    const char* name;
    Vector3 a;
    float aH, aV;
    Vector3 b;
    float bH, bV;
    float x, y;
};

// Each axis is sum(position * influence) / sum(influence). In the first row x is (0 * 1 + 10 *
// 0.7) / 1.7, about 4.12, and y is (4 * 0.7) / 1.7, about 1.65.
TEST_F(CameraFollowTest, FramesTheInfluenceWeightedCentreOfTwoTargets) {
    const FramingCase cases[] = {
        // The fight's set-up: player at full influence, opponent at 0.7.
        {"player and opponent", {0, 0}, 1, 1, {10, 4}, 0.7f, 0.7f, 7.0f / 1.7f, 2.8f / 1.7f},
        {"equal weights", {-2, 1}, 1, 1, {6, 3}, 1, 1, 2, 2},
        // Each axis is weighed on its own: b pulls x but not y.
        {"horizontal only", {0, 0}, 1, 1, {8, 6}, 1, 0, 4, 0},
        {"vertical only", {0, 0}, 1, 0, {8, 6}, 0, 1, 0, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CameraRig rig;
        rig.follow->AddCameraTarget(MakeTarget("A", c.a), c.aH, c.aV);
        rig.follow->AddCameraTarget(MakeTarget("B", c.b), c.bH, c.bV);
        harness.Step();
        EXPECT_NEAR(rig.position().x, c.x, 1e-4f);
        EXPECT_NEAR(rig.position().y, c.y, 1e-4f);
        EXPECT_EQ(rig.position().z, -10);
    }
}

// A vertical influence of 0 leaves no weight to divide by on y, so that axis must keep the
// camera's own value. Moving the camera by hand to y = -1 shows that the current value is kept,
// not one remembered from the first step.
TEST_F(CameraFollowTest, AxisWithoutWeightStaysWhereTheCameraIs) {
    CameraRig rig;
    rig.object->transform->SetPosition({3, 2, -10});
    rig.follow->AddCameraTarget(MakeTarget("A", {9, 9}), 1, 0);
    harness.Step();
    EXPECT_EQ(rig.position(), Vector3(9, 2, -10));
    rig.object->transform->SetPosition({0, -1, -10});  // by hand
    harness.Step();
    EXPECT_EQ(rig.position(), Vector3(9, -1, -10));
}

TEST_F(CameraFollowTest, KeepsFollowingMovingTargetsAndDropsDestroyedOnes) {
    CameraRig rig;
    engine::Transform* a = MakeTarget("A", {0, 0});
    engine::Transform* b = MakeTarget("B", {4, 0});
    rig.follow->AddCameraTarget(a);
    rig.follow->AddCameraTarget(b);
    harness.Step();
    EXPECT_FLOAT_EQ(rig.position().x, 2);

    b->SetPosition({8, 0});
    harness.Step();
    EXPECT_FLOAT_EQ(rig.position().x, 4);

    // With b gone only a at x = 0 has weight, so the centre falls from 4 to 0, and the entry
    // itself must leave the list.
    engine::Destroy(b->gameObject);
    harness.Step(2);
    EXPECT_FLOAT_EQ(rig.position().x, 0);
    EXPECT_EQ(rig.follow->targets().size(), 1u);
}

TEST_F(CameraFollowTest, AddingATargetAgainReplacesItsInfluence) {
    CameraRig rig;
    engine::Transform* a = MakeTarget("A", {0, 0});
    engine::Transform* b = MakeTarget("B", {10, 0});
    rig.follow->AddCameraTarget(a);
    rig.follow->AddCameraTarget(b);
    // Were this a second entry the list would hold three, and were the old influence kept the
    // centre would be x = 5. Zero influence leaves b listed but without pull.
    rig.follow->AddCameraTarget(b, 0, 0);
    harness.Step();
    EXPECT_EQ(rig.follow->targets().size(), 2u);
    EXPECT_FLOAT_EQ(rig.position().x, 0);
}

TEST_F(CameraFollowTest, UpdateTimingCanBeSwitchedBetweenFixedStepAndLateUpdate) {
    CameraRig rig(CameraUpdateType::FixedUpdate);
    engine::Transform* target = MakeTarget("Fighter", {0, 0});
    rig.follow->AddCameraTarget(target);
    harness.Step(3);

    // A paused game runs no fixed steps, so a camera on the fixed step stands still.
    engine::Time::SetTimeScale(0);
    target->SetPosition({5, 1});
    harness.Step(10);
    EXPECT_EQ(rig.position(), Vector3(0, 0, -10));

    // LateUpdate still runs at time scale 0, so one frame is enough to catch up with the target
    // moved during the pause.
    rig.follow->updateType = CameraUpdateType::LateUpdate;
    harness.Step();
    EXPECT_EQ(rig.position(), Vector3(5, 1, -10));

    rig.follow->updateType = CameraUpdateType::FixedUpdate;
    target->SetPosition({-3, 0});
    harness.Step(10);
    EXPECT_EQ(rig.position(), Vector3(5, 1, -10));

    engine::Time::SetTimeScale(1);
    // Fixed steps run again once time does; the move to (-3, 0) made during the pause is picked up
    // only now.
    harness.Step(2);
    EXPECT_EQ(rig.position(), Vector3(-3, 0, -10));
}

// Moves its transform every Update, before the camera's LateUpdate.
class Walker : public engine::Component {
public:
    // Moves one whole unit per frame whatever the frame time, so a camera that read the target
    // before this ran would be off by exactly 1.
    void Update() override { transform->Translate({1, 0, 0}); }
};

TEST_F(CameraFollowTest, LateUpdateFramesMovesMadeInTheSameFrame) {
    CameraRig rig(CameraUpdateType::LateUpdate);
    engine::Transform* target = MakeTarget("Fighter", {0, 0});
    target->gameObject->AddComponent<Walker>();
    rig.follow->AddCameraTarget(target);
    for (int i = 0; i < 5; ++i) {
        harness.Step();
        EXPECT_EQ(rig.position().x, target->position().x);
    }
}

TEST_F(CameraFollowTest, NumericBoundsClampWhileOnAndNotWhenOff) {
    CameraRig rig;
    auto* bounds = rig.object->AddComponent<engine::CameraBounds>();
    bounds->left = -4;
    bounds->right = 4;
    bounds->bottom = -1;
    bounds->top = 2;
    engine::Transform* target = MakeTarget("Fighter", {9, -6});
    rig.follow->AddCameraTarget(target);

    harness.Step();
    // The bounds limit the camera's position itself, with no allowance for the size of the view: x
    // goes from 9 to 4 and y from -6 to -1.
    EXPECT_EQ(rig.position(), Vector3(4, -1, -10));

    bounds->useNumericBoundaries = false;
    harness.Step();
    EXPECT_EQ(rig.position(), Vector3(9, -6, -10));

    bounds->useNumericBoundaries = true;
    target->SetPosition({-2, 1});
    harness.Step();
    EXPECT_EQ(rig.position(), Vector3(-2, 1, -10));
    target->SetPosition({-20, 5});
    harness.Step();
    EXPECT_EQ(rig.position(), Vector3(-4, 2, -10));
}

// The rig finds its bounds, shake and cinematic parts once; a part added or destroyed
// while it runs must count from the next step on.
TEST_F(CameraFollowTest, BoundsAddedOrDestroyedWhileFollowingCountFromTheNextStep) {
    CameraRig rig;
    rig.follow->AddCameraTarget(MakeTarget("Fighter", {9, -6}));
    harness.Step();
    EXPECT_EQ(rig.position(), Vector3(9, -6, -10));

    auto* bounds = rig.object->AddComponent<engine::CameraBounds>();
    bounds->left = -4;
    bounds->right = 4;
    bounds->bottom = -1;
    bounds->top = 2;
    harness.Step();
    EXPECT_EQ(rig.position(), Vector3(4, -1, -10));

    // Destroys the component alone; the camera object lives on and must go back to the unclamped
    // position.
    engine::Destroy(bounds);
    harness.Step();
    EXPECT_EQ(rig.position(), Vector3(9, -6, -10));

    // A second component after the first was destroyed shows that the rig looks again and uses the
    // new limits: 9 becomes 8 and -6 becomes -3.
    auto* wider = rig.object->AddComponent<engine::CameraBounds>();
    wider->left = -8;
    wider->right = 8;
    wider->bottom = -3;
    wider->top = 3;
    harness.Step();
    EXPECT_EQ(rig.position(), Vector3(8, -3, -10));
}

// Left 5 lies beyond right -5, so x stays at the target's 9, while the valid vertical pair still
// clamps y from 3 to 1. Three steps with one message show that the report is not repeated every
// frame.
TEST_F(CameraFollowTest, ReversedBoundsAreReportedOnceAndLeaveThatAxisFree) {
    enginetest::LogCapture log;
    CameraRig rig;
    auto* bounds = rig.object->AddComponent<engine::CameraBounds>();
    bounds->left = 5;
    bounds->right = -5;
    bounds->bottom = -1;
    bounds->top = 1;
    rig.follow->AddCameraTarget(MakeTarget("Fighter", {9, 3}));
    harness.Step(3);
    EXPECT_EQ(rig.position(), Vector3(9, 1, -10));
    EXPECT_EQ(log.Count("reversed boundaries"), 1u);
}

TEST_F(CameraFollowTest, MainCameraIsTheActiveOneTaggedMainCamera) {
    auto* untagged = engine::GameObject::Create("Other")->AddComponent<engine::Camera>();
    (void)untagged;
    EXPECT_EQ(engine::Camera::main(), nullptr);

    CameraRig rig;
    EXPECT_EQ(engine::Camera::main(), rig.camera);
    rig.object->SetActive(false);
    EXPECT_EQ(engine::Camera::main(), nullptr);
    rig.object->SetActive(true);
    EXPECT_EQ(engine::Camera::main(), rig.camera);
    engine::Destroy(rig.object);
    // The check follows a full step, so the test says nothing about what main() returns between
    // Destroy and the end of that frame.
    harness.Step();
    EXPECT_EQ(engine::Camera::main(), nullptr);
}

}  // namespace
