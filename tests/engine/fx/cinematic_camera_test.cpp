/*
 * Checks a cinematic that takes the camera over from the follow component, visits a list of
 * targets in order, and hands it back. Each target has a way in, a hold and a zoom; after the last
 * one the camera travels back to the framed view over endDuration, and the finished listeners are
 * called. The fixture frames two fighters first, so every test starts from a known view at (0, 1)
 * with zoom 1. Tests then play, stop or redirect the shot and count frames to see where it stands.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/fx/CameraBounds.h"
#include "engine/fx/CinematicCamera.h"
#include "tests/engine/fx/CameraRig.h"
#include "tests/support/EngineHarness.h"

using engine::CinematicCamera;
using engine::Ease;
using engine::Vector3;
using fxtest::CameraRig;
using fxtest::MakeTarget;

namespace {

// A fight's camera: both fighters framed, a cinematic ready to take over. Frames are
// 1/60 s; 30 of them make exactly 0.5 s.
class CinematicCameraTest : public ::testing::Test {
protected:
    // Declared before the rig, so it is constructed first and is in place when the rig creates its
    // GameObject.
    enginetest::EngineHarness harness;
    CameraRig rig;
    CinematicCamera* cinematic = nullptr;
    engine::Transform* player = nullptr;
    engine::Transform* enemy = nullptr;
    int finished = 0;

    void SetUp() override {
        cinematic = rig.object->AddComponent<CinematicCamera>();
        player = MakeTarget("Player", {-4, 0});
        enemy = MakeTarget("Enemy", {4, 2});
        rig.follow->AddCameraTarget(player);
        rig.follow->AddCameraTarget(enemy);
        cinematic->AddFinishedListener([this] { ++finished; });
        harness.Step();
        // The midpoint of (-4, 0) and (4, 2), from which the expected values of the later tests
        // are worked out.
        ASSERT_EQ(rig.position(), Vector3(0, 1, -10));
    }
};

// The run takes 150 frames: 30 in and 30 held for each target, then 30 back. All easings are
// linear, so half time is half way.
TEST_F(CinematicCameraTest, TwoTargetsAtTimeScaleZeroRunOnUnscaledTimeAndFinishOnce) {
    engine::Time::SetTimeScale(0);
    cinematic->endDuration = 0.5f;
    cinematic->endEasing = Ease::Linear;
    cinematic->AddCinematicTarget(player, 0.5f, 0.5f, 1.5f, Ease::Linear);
    cinematic->AddCinematicTarget(enemy, 0.5f, 0.5f, 2.0f, Ease::Linear);
    cinematic->Play();
    EXPECT_TRUE(cinematic->isPlaying());

    harness.Step(15);  // half way to the player
    EXPECT_NEAR(rig.position().x, -2, 1e-4f);
    EXPECT_NEAR(rig.position().y, 0.5f, 1e-4f);
    EXPECT_NEAR(rig.camera->zoom, 1.25f, 1e-4f);

    harness.Step(15);  // arrived, holding
    EXPECT_EQ(rig.position(), Vector3(-4, 0, -10));
    EXPECT_FLOAT_EQ(rig.camera->zoom, 1.5f);
    harness.Step(30);  // the hold ends on this frame
    EXPECT_EQ(rig.position(), Vector3(-4, 0, -10));
    // The index advances on the frame the hold ends, while the camera is still at the first
    // target.
    EXPECT_EQ(cinematic->currentTargetIndex(), 1);

    harness.Step(30);  // arrived at the second target
    EXPECT_EQ(rig.position(), Vector3(4, 2, -10));
    EXPECT_FLOAT_EQ(rig.camera->zoom, 2.0f);
    harness.Step(30);  // its hold ends: the way back starts
    EXPECT_EQ(finished, 0);
    // Half way from (4, 2) at zoom 2 to (0, 1) at zoom 1 gives (2, 1.5) at zoom 1.5.
    harness.Step(15);  // half way back to the framed view
    EXPECT_NEAR(rig.position().x, 2, 1e-4f);
    EXPECT_NEAR(rig.position().y, 1.5f, 1e-4f);
    EXPECT_NEAR(rig.camera->zoom, 1.5f, 1e-4f);
    EXPECT_EQ(finished, 0);

    harness.Step(15);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(cinematic->isPlaying());
    EXPECT_EQ(rig.position(), Vector3(0, 1, -10));
    EXPECT_FLOAT_EQ(rig.camera->zoom, 1.0f);
    EXPECT_TRUE(cinematic->hasTargets());  // finishing keeps the list; its owner clears it

    harness.Step(120);
    EXPECT_EQ(finished, 1);
}

TEST_F(CinematicCameraTest, ScaledTimingStandsStillWhileTheGameIsPaused) {
    cinematic->ignoreTimeScale = false;
    engine::Time::SetTimeScale(0);
    cinematic->AddCinematicTarget(player, 0.5f, 0.5f, 1.5f, Ease::Linear);
    cinematic->Play();
    // These 2 s would cover the whole way in and hold if unscaled time were used.
    harness.Step(120);
    EXPECT_EQ(rig.position(), Vector3(0, 1, -10));
    EXPECT_TRUE(cinematic->isPlaying());

    engine::Time::SetTimeScale(1);
    harness.Step(30);
    EXPECT_EQ(rig.position(), Vector3(-4, 0, -10));
}

TEST_F(CinematicCameraTest, EasingShapesTheWayIn) {
    // Ease-in lags the straight line at half time, ease-out leads it.
    cinematic->AddCinematicTarget(enemy, 1.0f, 1.0f, 1.0f, Ease::InQuad);
    cinematic->Play();
    harness.Step(30);
    // At half time InQuad gives 0.5 * 0.5 = 0.25, so x is 1; OutQuad below gives 1 - 0.25 = 0.75,
    // so x is 3.
    EXPECT_NEAR(rig.position().x, 0 + 4 * 0.25f, 1e-4f);
    cinematic->Stop();
    cinematic->RemoveAllCinematicTargets();
    // Lets the follow component bring the camera back to x = 0, so that the second shot starts
    // from the same place as the first.
    harness.Step();

    cinematic->AddCinematicTarget(enemy, 1.0f, 1.0f, 1.0f, Ease::OutQuad);
    cinematic->Play();
    harness.Step(30);
    EXPECT_NEAR(rig.position().x, 0 + 4 * 0.75f, 1e-4f);
}

TEST_F(CinematicCameraTest, HeldUntilReleasedThenGoToTheWinner) {
    // A knock-out: the fallen fighter is held until the winner shot takes over.
    cinematic->endDuration = 0;
    cinematic->AddCinematicTarget(enemy, 0.2f, CinematicCamera::kHoldUntilReleased, 1.0f, Ease::OutQuad);
    cinematic->Play();
    harness.StepSeconds(10);
    EXPECT_EQ(rig.position(), Vector3(4, 2, -10));
    EXPECT_TRUE(cinematic->isPlaying());

    cinematic->AddCinematicTarget(player, 1.0f, CinematicCamera::kHoldUntilReleased, 1.2f, Ease::OutQuad);
    // The winner was appended while the first shot was held, so it has index 1. The move starts
    // from where the camera is, not from the framed view.
    cinematic->GoToTarget(1);
    harness.Step(30);
    const Vector3 halfWay = rig.position();
    EXPECT_GT(halfWay.x, -4);
    EXPECT_LT(halfWay.x, 4);
    harness.Step(30);
    EXPECT_EQ(rig.position(), Vector3(-4, 0, -10));
    EXPECT_FLOAT_EQ(rig.camera->zoom, 1.2f);

    // Released: with no end duration the view is framed again at once.
    cinematic->GoToNextTarget();
    // The winner was the last target, so moving on from it ends the cinematic.
    harness.Step();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(rig.position(), Vector3(0, 1, -10));
}

TEST_F(CinematicCameraTest, StopEndsTheShotWithoutTheFinishedEvent) {
    cinematic->AddCinematicTarget(enemy, 0.5f, 0.5f, 1.5f, Ease::Linear);
    cinematic->Play();
    // Past the 30 frames of the way in and 10 into the hold, so the shot is stopped well before
    // its natural end.
    harness.Step(40);
    cinematic->Stop();
    harness.Step();
    EXPECT_FALSE(cinematic->isPlaying());
    EXPECT_EQ(rig.position(), Vector3(0, 1, -10));
    EXPECT_FLOAT_EQ(rig.camera->zoom, 1.0f);
    // Longer than the whole shot, so a finish that was merely delayed would show up in the count.
    harness.StepSeconds(3);
    EXPECT_EQ(finished, 0);

    // Removing every target while a shot runs also ends it.
    cinematic->Play();
    harness.Step(10);
    cinematic->RemoveAllCinematicTargets();
    EXPECT_FALSE(cinematic->hasTargets());
    EXPECT_FALSE(cinematic->isPlaying());
    harness.StepSeconds(3);
    EXPECT_EQ(finished, 0);
}

TEST_F(CinematicCameraTest, FinishedListenerMayClearAndReplay) {
    // The match controller clears the cinematic when it finishes; a charge then replays it.
    cinematic->endDuration = 0;
    // Runs after the counting listener from SetUp and stops the cinematic from inside its own
    // finish; that must not raise the event a second time.
    cinematic->AddFinishedListener([this] {
        cinematic->Stop();
        cinematic->RemoveAllCinematicTargets();
    });
    cinematic->AddCinematicTarget(player, 0.1f, 0.1f, 1.5f, Ease::Linear);
    cinematic->Play();
    harness.StepSeconds(0.5);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(cinematic->hasTargets());

    cinematic->AddCinematicTarget(enemy, 0.1f, 0.1f, 1.5f, Ease::Linear);
    cinematic->Play();
    harness.Step(6);
    EXPECT_EQ(rig.position(), Vector3(4, 2, -10));
    // The listeners are still registered for the replay, so the count reaches 2.
    harness.StepSeconds(0.5);
    EXPECT_EQ(finished, 2);
}

TEST_F(CinematicCameraTest, AListenerMayRemoveItselfOrAddAnotherWhileTheFinishCallsThem) {
    cinematic->endDuration = 0;
    int once = 0, added = 0, kept = 0;
    // Captured by reference because the id is known only once AddFinishedListener has returned;
    // the listener reads it later, when it is called.
    int onceId = 0;
    onceId = cinematic->AddFinishedListener([&] {
        ++once;
        // The listener goes on using its captures after this call, so the callable must outlive
        // its own removal from the list.
        cinematic->RemoveFinishedListener(onceId);
        cinematic->AddFinishedListener([&] { ++added; });
    });
    cinematic->AddFinishedListener([&] { ++kept; });
    for (int round = 1; round <= 2; ++round) {
        cinematic->AddCinematicTarget(player, 0.1f, 0.1f, 1.5f, Ease::Linear);
        cinematic->Play();
        harness.StepSeconds(0.5);
        // Finishing keeps the targets, so without this the second round would play two.
        cinematic->RemoveAllCinematicTargets();
    }
    EXPECT_EQ(once, 1);   // removed itself in the first finish
    EXPECT_EQ(kept, 2);   // called in both, after the one that changed the list
    EXPECT_EQ(added, 1);  // added during the first finish: called from the second on
}

// The player stands at x = -4, so the shot is held at the left limit of -3 until the bounds are
// switched off.
TEST_F(CinematicCameraTest, NumericBoundsClampTheShotUnlessSwitchedOff) {
    auto* bounds = rig.object->AddComponent<engine::CameraBounds>();
    bounds->left = -3;
    bounds->right = 3;
    bounds->bottom = -1;
    bounds->top = 1;
    cinematic->AddCinematicTarget(player, 0, CinematicCamera::kHoldUntilReleased, 1.5f, Ease::Linear);
    cinematic->Play();
    harness.Step(2);
    EXPECT_EQ(rig.position(), Vector3(-3, 0, -10));
    bounds->useNumericBoundaries = false;
    harness.Step();
    EXPECT_EQ(rig.position(), Vector3(-4, 0, -10));
}

TEST_F(CinematicCameraTest, BadRequestsAreReportedAndChangeNothing) {
    enginetest::LogCapture log;
    cinematic->Play();
    EXPECT_FALSE(cinematic->isPlaying());
    cinematic->GoToTarget(3);
    EXPECT_FALSE(cinematic->isPlaying());
    EXPECT_TRUE(log.Contains("no target 3"));
    cinematic->AddCinematicTarget(nullptr);
    EXPECT_FALSE(cinematic->hasTargets());
    // Unlike the null target this one can be played, but its zoom of 0 is reported and the camera
    // keeps zoom 1.
    cinematic->AddCinematicTarget(enemy, 0, 1, 0.0f);
    cinematic->Play();
    harness.Step();
    EXPECT_FLOAT_EQ(rig.camera->zoom, 1.0f);
    EXPECT_TRUE(log.Contains("zoom 0"));
}

TEST_F(CinematicCameraTest, WayBackReturnsToWhereAnUnfollowedCameraStood) {
    // With nothing to frame, the way back has to lead to (0, 1), where the camera stood when the
    // shot began.
    rig.follow->RemoveAllCameraTargets();
    cinematic->AddCinematicTarget(enemy, 0.2f, 0.2f, 1.5f, Ease::Linear);
    cinematic->Play();
    // Takes in 0.2 s of travel and 0.2 s of hold, and leaves 1.1 s for the way back at the default
    // endDuration.
    harness.StepSeconds(1.5);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(rig.position(), Vector3(0, 1, -10));
}

TEST_F(CinematicCameraTest, DestroyedTargetIsHeldWhereItWasLastSeen) {
    cinematic->AddCinematicTarget(enemy, 0, CinematicCamera::kHoldUntilReleased, 1.0f, Ease::Linear);
    cinematic->Play();
    harness.Step(2);
    // Moved after the shot began, so the held position must be the last one seen, (5, 0), and not
    // the (4, 2) it started from.
    enemy->SetPosition({5, 0});
    harness.Step();
    engine::Destroy(enemy->gameObject);
    harness.Step(3);
    EXPECT_EQ(rig.position(), Vector3(5, 0, -10));
}

}  // namespace
