/*
 * Checks that a shake offsets the camera around its followed position and always gives that
 * position back. Presets are registered by name on a CameraShake beside the follow component,
 * started with Shake, and observed through the rig's position frame by frame. The tests cover the
 * amplitude limit, an early stop, both kinds of timing while the game is paused, presets that
 * cannot be used, and repeatability from a seed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/fx/CameraShake.h"
#include "tests/engine/fx/CameraRig.h"
#include "tests/support/EngineHarness.h"

using engine::CameraShake;
using engine::CameraUpdateType;
using engine::Vector3;
using fxtest::CameraRig;
using fxtest::MakeTarget;

namespace {

class CameraShakeTest : public ::testing::Test {
protected:
    enginetest::EngineHarness harness;

    CameraShake* AddShake(CameraRig& rig) {
        auto* shake = rig.object->AddComponent<CameraShake>();
        shake->RegisterPreset("SkillShake", {{0.5f, 0.3f}, 12.0f, 0.5f});
        shake->RegisterPreset("ShakeHit", {{0.1f, 0.1f}, 25.0f, 0.2f});
        return shake;
    }
};

TEST_F(CameraShakeTest, PresetMovesTheCameraWithinItsAmplitudeAndStopAllShakesRestoresIt) {
    CameraRig rig;
    CameraShake* shake = AddShake(rig);
    rig.follow->AddCameraTarget(MakeTarget("Fighter", {2, 1}));
    harness.Step();
    ASSERT_EQ(rig.position(), Vector3(2, 1, -10));

    shake->Shake("SkillShake");
    bool moved = false;
    for (int i = 0; i < 10; ++i) {
        harness.Step();
        const Vector3 p = rig.position();
        // Latched over all frames, since a single frame may happen to pass through the rest
        // position.
        moved = moved || p.x != 2 || p.y != 1;
        EXPECT_LE(std::fabs(p.x - 2), 0.5f + 1e-5f);
        EXPECT_LE(std::fabs(p.y - 1), 0.3f + 1e-5f);
        EXPECT_EQ(p.z, -10);
    }
    EXPECT_TRUE(moved);
    // Ten frames are about 0.17 s, well inside the preset's 0.5 s.
    EXPECT_TRUE(shake->isShaking());

    shake->StopAllShakes();
    EXPECT_FALSE(shake->isShaking());
    EXPECT_EQ(rig.position(), Vector3(2, 1, -10));  // at once, not at the next step
    harness.Step();
    EXPECT_EQ(rig.position(), Vector3(2, 1, -10));
}

TEST_F(CameraShakeTest, ShakeRunsAtTimeScaleZeroAndSettlesAfterItsDuration) {
    // A charge pauses the game and shakes it; the fixed-step camera is not moved meanwhile,
    // so the shake must still put the camera back when it ends.
    for (CameraUpdateType timing : {CameraUpdateType::LateUpdate, CameraUpdateType::FixedUpdate}) {
        SCOPED_TRACE(static_cast<int>(timing));
        // Both runs start in LateUpdate so that the shake is seen moving a followed camera; the
        // timing under test is set only after that.
        CameraRig rig(CameraUpdateType::LateUpdate);
        CameraShake* shake = AddShake(rig);
        rig.follow->AddCameraTarget(MakeTarget("Fighter", {2, 1}));
        harness.Step();
        engine::Time::SetTimeScale(0);
        shake->Shake("SkillShake");
        harness.Step(3);
        EXPECT_NE(rig.position(), Vector3(2, 1, -10));
        rig.follow->updateType = timing;
        // With the three frames before it this makes 0.55 s, just past the 0.5 s duration. In the
        // FixedUpdate run no follow step happens, so the shake alone must restore the position.
        harness.StepSeconds(0.5);
        EXPECT_FALSE(shake->isShaking());
        EXPECT_EQ(rig.position(), Vector3(2, 1, -10));
        engine::Time::SetTimeScale(1);
    }
}

TEST_F(CameraShakeTest, ScaledShakeHoldsWhileTheGameIsPaused) {
    CameraRig rig;
    CameraShake* shake = AddShake(rig);
    shake->ignoreTimeScale = false;
    harness.Step();
    engine::Time::SetTimeScale(0);
    shake->Shake("ShakeHit");
    // Five times the preset's 0.2 s pass in real time, yet none of it counts for a shake on scaled
    // time.
    harness.StepSeconds(1);
    EXPECT_TRUE(shake->isShaking());
    engine::Time::SetTimeScale(1);
    harness.StepSeconds(0.25);
    EXPECT_FALSE(shake->isShaking());
}

TEST_F(CameraShakeTest, UnknownAndUnusablePresetsAreReportedAndShakeNothing) {
    enginetest::LogCapture log;
    CameraRig rig;
    CameraShake* shake = AddShake(rig);
    harness.Step();
    shake->RegisterPreset("ShakeLock", {{0.1f, 0.1f}, 10.0f, INFINITY});
    shake->Shake("ShakeKnock");
    shake->Shake("ShakeLock");
    harness.Step(3);
    EXPECT_FALSE(shake->isShaking());
    EXPECT_EQ(rig.position(), Vector3(0, 0, -10));
    EXPECT_TRUE(log.Contains("no preset named \"ShakeKnock\""));
    EXPECT_TRUE(log.Contains("preset \"ShakeLock\" needs a finite duration"));
}

TEST_F(CameraShakeTest, SameSeedShakesTheSameWay) {
    // Reseeds the shared generator and builds a fresh rig for each run. Four frames keep both
    // overlapping shakes inside their durations, and destroying the rig keeps it out of the next
    // run.
    auto run = [this](uint32_t seed) {
        engine::Random::InitState(seed);
        CameraRig rig;
        CameraShake* shake = AddShake(rig);
        harness.Step();
        shake->Shake("SkillShake");
        shake->Shake("ShakeHit");
        harness.Step(4);
        const Vector3 p = rig.position();
        engine::Destroy(rig.object);
        harness.Step();
        return p;
    };
    EXPECT_EQ(run(7), run(7));
}

}  // namespace
