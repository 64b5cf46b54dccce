/*
 * Drives particle systems through a stepped engine and checks their emission, motion, playback
 * state and buffer access. MakeSystem builds each system from shared defaults, which the tests
 * rely on: a looping one-second cycle with a burst of five particles at speed 2 and a half-second
 * life. A callback changes just the settings a test needs, and an optional parent puts systems
 * into a hierarchy. Nothing is emitted until the harness steps or Simulate is called, so settings
 * can still be changed after creation. Expected positions and ages are worked out from whole
 * frames of 1/60 second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "tests/engine/fx/ParticleFixtures.h"
#include "tests/support/EngineHarness.h"

using engine::Particle;
using engine::ParticleSystem;
using fxtest::MakeSystem;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class ParticleSystemTest : public ::testing::Test {
protected:
    enginetest::EngineHarness harness;
};

TEST_F(ParticleSystemTest, BurstEmitsOnTheFirstFrameAndParticlesFlyAndAge) {
    ParticleSystem* system = MakeSystem("Burst", nullptr);
    EXPECT_TRUE(system->isPlaying());
    EXPECT_EQ(system->particleCount(), 0);

    harness.Step();
    std::vector<Particle> live;
    ASSERT_EQ(system->GetParticles(live), 5);
    for (const Particle& p : live) {
        // A new particle is moved and aged in the frame that emits it: it is already at 2 / 60 =
        // 0.033 and has 0.483 s left.
        EXPECT_NEAR(p.position.x, 2 * kFrame, 1e-5f);
        EXPECT_EQ(p.position.y, 0);
        EXPECT_EQ(p.velocity, engine::Vector3(2, 0, 0));
        EXPECT_NEAR(p.remainingLifetime, 0.5f - kFrame, 1e-5f);
        EXPECT_EQ(p.startLifetime, 0.5f);
    }
    // After 29 frames the particles are 0.483 s old and still alive. The next two steps take them
    // to 0.517 s, past their 0.5 s life; using two keeps float rounding at exactly frame 30 from
    // mattering.
    harness.Step(28);
    EXPECT_EQ(system->particleCount(), 5);
    harness.Step(2);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_TRUE(system->isPlaying());  // its one-second cycle goes on
}

TEST_F(ParticleSystemTest, LoopingBurstsFireEachCycleAndOneShotSystemsEnd) {
    ParticleSystem* looping = MakeSystem("Looping", [](ParticleSystem& s) {
        s.main.duration = 0.3f;
        s.main.startLifetime = 0.1f;
    });
    ParticleSystem* once = MakeSystem("Once", [](ParticleSystem& s) {
        s.main.duration = 0.3f;
        s.main.looping = false;
        s.main.startLifetime = 0.1f;
    });
    int loopingBursts = 0;
    int previous = 0;
    for (int frame = 0; frame < 60; ++frame) {
        harness.Step();
        // A rise in the count marks a burst, which works because the 0.1 s life empties the system
        // before the next 0.3 s cycle. In one second bursts fall at 0, 0.3, 0.6 and 0.9, which
        // makes four.
        if (looping->particleCount() > previous) ++loopingBursts;
        previous = looping->particleCount();
    }
    EXPECT_EQ(loopingBursts, 4);
    EXPECT_TRUE(looping->isPlaying());
    EXPECT_FALSE(once->isPlaying());
    EXPECT_FALSE(once->isEmitting());
}

TEST_F(ParticleSystemTest, RateOverTimeEmitsItsShareEachFrame) {
    ParticleSystem* system = MakeSystem("Rate", [](ParticleSystem& s) {
        s.emission.bursts.clear();
        s.emission.rateOverTime = 30;
        // A life longer than the test means that no particle dies, so the count equals the number
        // emitted.
        s.main.startLifetime = 10;
    });
    harness.StepSeconds(1);
    EXPECT_NEAR(system->particleCount(), 30, 1);
    // Another second at this rate would bring the count to about 60, so an exact 40 shows the
    // limit at work.
    system->main.maxParticles = 40;
    harness.StepSeconds(1);
    EXPECT_EQ(system->particleCount(), 40);
}

TEST_F(ParticleSystemTest, StopLetsLiveParticlesDieOutThenIsPlayingTurnsFalse) {
    ParticleSystem* system = MakeSystem("Aura", [](ParticleSystem& s) {
        s.emission.rateOverTime = 30;
        s.main.startLifetime = 0.5f;
    });
    // The burst's 5 and about 9 from the rate are alive by now, so more than 5 shows that both
    // sources emitted.
    harness.StepSeconds(0.3);
    const int alive = system->particleCount();
    ASSERT_GT(alive, 5);

    system->Stop();
    // A stopped system counts as playing until its last particle is gone, while isEmitting turns
    // false at once. Code that waits for an effect to finish should poll isPlaying.
    EXPECT_TRUE(system->isPlaying());
    EXPECT_FALSE(system->isEmitting());
    EXPECT_EQ(system->particleCount(), alive);  // not cleared
    harness.Step();
    EXPECT_LE(system->particleCount(), alive);
    EXPECT_GT(system->particleCount(), 0);
    harness.StepSeconds(0.5);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_FALSE(system->isPlaying());

    // Played again it starts a fresh cycle, burst included.
    system->Play();
    harness.Step();
    EXPECT_GE(system->particleCount(), 5);
    EXPECT_TRUE(system->isEmitting());
}

TEST_F(ParticleSystemTest, StopAndClearAndClearRemoveParticlesAtOnce) {
    ParticleSystem* system = MakeSystem("Aura", [](ParticleSystem& s) { s.main.startLifetime = 5; });
    harness.Step();
    system->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_EQ(system->particleCount(), 0);
    // With no particle left to wait for, the system stops playing right away instead of dying out.
    EXPECT_FALSE(system->isPlaying());

    system->Play();
    harness.Step();
    ASSERT_EQ(system->particleCount(), 5);
    // Unlike the stop above, Clear removes the particles but leaves the playback state alone.
    system->Clear();
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_TRUE(system->isPlaying());  // still emitting
}

TEST_F(ParticleSystemTest, EmissionOffStopsNewParticlesWhileTheSystemPlaysOn) {
    ParticleSystem* system = MakeSystem("Dust", [](ParticleSystem& s) {
        s.emission.rateOverTime = 60;
        s.main.duration = 0.2f;
    });
    harness.StepSeconds(0.3);
    ASSERT_GT(system->particleCount(), 0);

    // The next 60 frames cover five 0.2 s cycles, so bursts would show up here as well as the
    // rate. They also outlast the half-second life, so the count must fall to zero.
    system->emission.enabled = false;
    int previous = system->particleCount();
    for (int frame = 0; frame < 60; ++frame) {
        harness.Step();
        EXPECT_LE(system->particleCount(), previous);  // bursts and rate alike
        previous = system->particleCount();
    }
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_TRUE(system->isPlaying());

    system->emission.enabled = true;
    harness.Step(2);
    EXPECT_GT(system->particleCount(), 0);
}

TEST_F(ParticleSystemTest, SimulateBackToZeroWithChildrenResetsThem) {
    ParticleSystem* parent = MakeSystem("SkillParMigra", [](ParticleSystem& s) { s.main.startLifetime = 5; });
    ParticleSystem* child = MakeSystem(
        "Sparks", [](ParticleSystem& s) { s.main.startLifetime = 5; }, parent->transform);
    ParticleSystem* grandchild = MakeSystem(
        "Glow", [](ParticleSystem& s) { s.main.startLifetime = 5; }, child->transform);
    harness.StepSeconds(0.5);
    for (ParticleSystem* s : {parent, child, grandchild}) ASSERT_EQ(s->particleCount(), 5);

    // Arguments are time, with children, restart. The call must reach the grandchild too, not just
    // direct children, and it leaves the systems paused at time 0.
    parent->Simulate(0, true, true);
    for (ParticleSystem* s : {parent, child, grandchild}) {
        EXPECT_EQ(s->particleCount(), 0);
        EXPECT_EQ(s->time(), 0);
        EXPECT_FALSE(s->isPlaying());
    }
    harness.Step(3);
    EXPECT_EQ(child->particleCount(), 0);  // paused, not playing

    // Played from time 0, the start bursts fire again.
    parent->Play();
    harness.Step();
    for (ParticleSystem* s : {parent, child, grandchild}) {
        EXPECT_EQ(s->particleCount(), 5);
        EXPECT_TRUE(s->isEmitting());
    }
}

TEST_F(ParticleSystemTest, OwnOnlyOperationsLeaveChildrenAlone) {
    ParticleSystem* parent = MakeSystem("Parent", [](ParticleSystem& s) { s.main.startLifetime = 5; });
    ParticleSystem* child = MakeSystem(
        "Child", [](ParticleSystem& s) { s.main.startLifetime = 5; }, parent->transform);
    harness.Step();
    // With the children flag false only the parent is rewound, and the child keeps its particles.
    parent->Simulate(0, false, true);
    EXPECT_EQ(parent->particleCount(), 0);
    EXPECT_EQ(child->particleCount(), 5);
    parent->Stop(false, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(child->isEmitting());
    // The child is stopped by itself first, so that the parent's Play(false) would be seen if it
    // restarted the child.
    child->Stop();
    parent->Play(false);
    EXPECT_TRUE(parent->isEmitting());
    EXPECT_FALSE(child->isEmitting());
}

TEST_F(ParticleSystemTest, SimulateAdvancesAndPausesThenPlayGoesOnFromThere) {
    ParticleSystem* system = MakeSystem("Warm", [](ParticleSystem& s) {
        // Without this the system would start by itself, and the ten held frames below would prove
        // nothing about Simulate.
        s.main.playOnAwake = false;
        s.main.startLifetime = 5;
    });
    // Runs 0.4 s in one call, burst included, and pauses there: 0.4 s at speed 2 puts the
    // particles at x = 0.8.
    system->Simulate(0.4f);
    std::vector<Particle> live;
    ASSERT_EQ(system->GetParticles(live), 5);
    EXPECT_NEAR(live[0].position.x, 0.8f, 1e-4f);
    EXPECT_NEAR(system->time(), 0.4f, 1e-5f);
    harness.Step(10);
    system->GetParticles(live);
    EXPECT_NEAR(live[0].position.x, 0.8f, 1e-4f);  // held

    system->Play();
    harness.Step();
    system->GetParticles(live);
    EXPECT_EQ(live.size(), 5u);  // no second start burst: the cycle went on
    EXPECT_NEAR(live[0].position.x, 0.8f + 2 * kFrame, 1e-4f);
}

TEST_F(ParticleSystemTest, LiveParticleBufferIsReadAndWritten) {
    ParticleSystem* system = MakeSystem("GoldCollect", [](ParticleSystem& s) { s.main.startLifetime = 5; });
    harness.Step();
    std::vector<Particle> buffer;
    // Room for more particles than are ever read keeps the vector from growing, so the later
    // pointer check can show that GetParticles refills the caller's storage.
    buffer.reserve(1000);
    const Particle* storage = buffer.data();
    ASSERT_EQ(system->GetParticles(buffer), 5);

    // Pull every particle onto a point, as the reward flight does, and stop it there.
    for (Particle& p : buffer) {
        p.position = {3, 4, 0};
        p.velocity = {};
    }
    // A particle written with no life left is removed by the next step, not by SetParticles
    // itself.
    buffer[4].remainingLifetime = 0;  // written dead: gone at the next step
    system->SetParticles(buffer, buffer.size());
    system->GetParticles(buffer);
    EXPECT_EQ(buffer[0].position, engine::Vector3(3, 4, 0));
    harness.Step();
    ASSERT_EQ(system->GetParticles(buffer), 4);
    for (const Particle& p : buffer) EXPECT_EQ(p.position, engine::Vector3(3, 4, 0));
    EXPECT_EQ(buffer.data(), storage);  // the caller's buffer was reused

    // A shorter write leaves the rest; a longer one adds.
    system->SetParticles({Particle{{9, 9, 0}, {}, 1, 1}}, 1);
    system->GetParticles(buffer);
    EXPECT_EQ(buffer[0].position, engine::Vector3(9, 9, 0));
    EXPECT_EQ(buffer[1].position, engine::Vector3(3, 4, 0));
    std::vector<Particle> more(6, Particle{{1, 1, 0}, {}, 1, 1});
    system->SetParticles(more);
    EXPECT_EQ(system->particleCount(), 6);
}

TEST_F(ParticleSystemTest, ReadingIsLimitedToTheAskedCount) {
    ParticleSystem* system = MakeSystem("Many", [](ParticleSystem& s) {
        s.emission.bursts = {{0, 1500}};
        // The limit has to be above the burst size, or the burst would be cut short of the 1500
        // expected below.
        s.main.maxParticles = 2000;
        s.main.startLifetime = 5;
    });
    harness.Step();
    std::vector<Particle> buffer;
    EXPECT_EQ(system->GetParticles(buffer, 1000), 1000);
    EXPECT_EQ(buffer.size(), 1000u);
    for (Particle& p : buffer) p.velocity = {};
    // Writes back the first 1000 only; the other 500 must survive both the write and the following
    // step.
    system->SetParticles(buffer);
    harness.Step();
    EXPECT_EQ(system->particleCount(), 1500);  // the unread ones are untouched
}

TEST_F(ParticleSystemTest, ShapeAndGravityFollowTheTransform) {
    ParticleSystem* system = MakeSystem("Shot", [](ParticleSystem& s) {
        s.main.startLifetime = 5;
        s.main.gravityModifier = 1;
        s.emission.bursts = {{0, 1}};
    });
    system->transform->SetPosition({1, 1, 0});
    system->transform->SetEulerAngles({0, 0, 90});  // launched straight up
    harness.Step(10);
    std::vector<Particle> live;
    ASSERT_EQ(system->GetParticles(live), 1);
    // Live particles are held in the system's local space, so positions need TransformPoint and
    // velocities the rotation before they can be compared with world directions.
    const engine::Vector3 world = system->transform->TransformPoint(live[0].position);
    EXPECT_NEAR(world.x, 1, 1e-4f);
    EXPECT_GT(world.y, 1);
    // Gravity slows the climb: world y speed drops by 9.81 a second.
    const engine::Vector3 worldVelocity = system->transform->rotation() * live[0].velocity;
    // Ten frames of gravity take off 9.81 / 6 = 1.635, leaving 0.365 of the launch speed 2. The
    // particle is therefore still climbing, as the check on world y expects.
    EXPECT_NEAR(worldVelocity.y, 2 - 9.81f * 10 * kFrame, 1e-3f);
}

// The pull is turned into the system's space again after a parent turns or the modifier changes.
TEST_F(ParticleSystemTest, GravityFollowsAParentTurnedAndAModifierChangedMidFlight) {
    auto* rig = engine::GameObject::Create("Rig");
    ParticleSystem* system = MakeSystem(
        "Aura",
        [](ParticleSystem& s) {
            s.main.startLifetime = 5;
            s.main.gravityModifier = 1;
            s.emission.bursts = {{0, 1}};
        },
        rig->transform);
    auto velocity = [system] {
        std::vector<Particle> live;
        system->GetParticles(live);
        // Avoids indexing an empty vector; a vanished particle then fails the difference checks
        // below.
        return live.empty() ? engine::Vector3(-99, -99, -99) : live[0].velocity;
    };
    harness.Step(2);
    const engine::Vector3 upright = velocity();

    rig->transform->SetEulerAngles({0, 0, 90});  // the world's down is the system's -x now
    harness.Step();
    const engine::Vector3 turned = velocity();
    // One frame of gravity is 9.81 / 60 = 0.1635, now wholly along the local -x axis. Taking the
    // difference from the upright velocity leaves out the launch speed and the earlier pull.
    EXPECT_NEAR(turned.x - upright.x, -9.81f * kFrame, 1e-4f);
    EXPECT_NEAR(turned.y - upright.y, 0, 1e-4f);

    system->main.gravityModifier = 0;
    harness.Step();
    // With no gravity the velocity must stay exactly as it was, hence no tolerance.
    EXPECT_EQ(velocity(), turned);
}

TEST_F(ParticleSystemTest, ConeSpreadIsWithinItsAngleAndRepeatsWithTheSeed) {
    auto directions = [this](uint32_t seed) {
        // Seeding comes before the system is made and stepped, so that its random draws follow
        // from the seed alone.
        engine::Random::InitState(seed);
        ParticleSystem* system = MakeSystem("Cone", [](ParticleSystem& s) {
            s.shape.angle = 30;
            s.emission.bursts = {{0, 20}};
        });
        harness.Step();
        std::vector<Particle> live;
        system->GetParticles(live);
        std::vector<float> angles;
        // The signed angle from +x, the launch direction, in degrees; 57.29578 is 180 / pi.
        for (const Particle& p : live) angles.push_back(std::atan2(p.velocity.y, p.velocity.x) * 57.29578f);
        engine::Destroy(system->gameObject);
        harness.Step();
        return angles;
    };
    const std::vector<float> first = directions(3);
    ASSERT_EQ(first.size(), 20u);
    bool spread = false;
    for (float a : first) {
        EXPECT_LE(std::fabs(a), 30.0f + 1e-3f);
        // One particle more than a degree off the axis is enough to show that the angle is used at
        // all; the limit check would also pass if all flew straight.
        spread = spread || std::fabs(a) > 1;
    }
    EXPECT_TRUE(spread);
    // The same seed must give the very same floats in the same order, so the vectors are compared
    // without tolerance.
    EXPECT_EQ(first, directions(3));
}

TEST_F(ParticleSystemTest, UnscaledSystemsRunWhileTheGameIsPaused) {
    ParticleSystem* scaled = MakeSystem("Scaled", [](ParticleSystem& s) { s.main.startLifetime = 5; });
    ParticleSystem* unscaled = MakeSystem("Flash", [](ParticleSystem& s) {
        s.main.startLifetime = 5;
        s.main.useUnscaledTime = true;
    });
    // At time scale 0 the scaled system does not even fire its start burst, while the unscaled one
    // runs 30 frames: 0.5 s at speed 2 gives x = 1.
    engine::Time::SetTimeScale(0);
    harness.Step(30);
    EXPECT_EQ(scaled->particleCount(), 0);
    EXPECT_EQ(scaled->time(), 0);
    std::vector<Particle> live;
    ASSERT_EQ(unscaled->GetParticles(live), 5);
    EXPECT_NEAR(live[0].position.x, 1.0f, 1e-4f);
}

TEST_F(ParticleSystemTest, DeactivationClearsAndActivationReplaysPooledEffects) {
    ParticleSystem* system = MakeSystem("HitFx", [](ParticleSystem& s) { s.main.startLifetime = 5; });
    harness.Step(10);
    ASSERT_EQ(system->particleCount(), 5);
    system->gameObject->SetActive(false);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_FALSE(system->isPlaying());
    system->Play();
    EXPECT_FALSE(system->isPlaying());  // an inactive system does not play

    system->gameObject->SetActive(true);
    // Activation itself starts playback when playOnAwake is set, which lets a pooled effect replay
    // without a Play call. The last lines show that clearing the flag turns this off.
    EXPECT_TRUE(system->isPlaying());
    harness.Step();
    EXPECT_EQ(system->particleCount(), 5);

    system->main.playOnAwake = false;
    system->gameObject->SetActive(false);
    system->gameObject->SetActive(true);
    EXPECT_FALSE(system->isPlaying());
}

TEST_F(ParticleSystemTest, TooShortDurationIsReportedOnceAndStillEmits) {
    // The capture is set up before the system exists, so a report made at creation or during a
    // step is counted either way.
    enginetest::LogCapture log;
    ParticleSystem* system = MakeSystem("Broken", [](ParticleSystem& s) {
        s.main.duration = 0;
        s.emission.bursts.clear();
        s.emission.rateOverTime = 60;
    });
    harness.Step(10);
    EXPECT_GT(system->particleCount(), 0);
    // One entry after ten frames: the report must not be repeated on every step.
    EXPECT_EQ(log.Count("is too short"), 1u);
}

}  // namespace
