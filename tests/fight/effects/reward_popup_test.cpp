/*
 * Plays reward labels, gold bursts and pulled particles over simulated frames and checks where
 * they are at chosen moments. The helpers build inactive objects, so a test can finish the setup
 * first and start the effect by activating the object. The harness then advances time, and
 * particle positions are turned into world space before they are compared with a target. The last
 * test of each particle effect leaves out something the effect needs and checks that it gives up
 * without failing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "fight/effects/Effect_Sub.h"
#include "fight/effects/GoldCollect.h"
#include "fight/effects/ParticleToTarget.h"
#include "tests/support/EngineHarness.h"

namespace {

class RewardPopupTest : public ::testing::Test {
protected:
    enginetest::EngineHarness harness{9};

    // Text and start position have to be set while the label is inactive, because activating it
    // starts the rise.
    Effect_Sub* MakeLabel() {
        engine::GameObject* go = engine::GameObject::Create("EffectSub");
        go->SetActive(false);
        auto* label = go->AddComponent<Effect_Sub>();
        label->txtValue = go->AddComponent<engine::Text>();
        return label;
    }

    // Particles that stand still where they are born (speed 0) for 1 s, at the system's
    // origin; the system sits at `at`, turned a quarter, so local and world space differ.
    engine::ParticleSystem* MakeSystem(engine::Vector3 at, float lifetime = 1) {
        engine::GameObject* go = engine::GameObject::Create("Gold");
        go->SetActive(false);
        go->transform->SetPosition(at);
        go->transform->SetEulerAngles({0, 0, 90});
        auto* system = go->AddComponent<engine::ParticleSystem>();
        system->main.startLifetime = lifetime;
        system->main.startSpeed = 0;
        // Set to a value other than zero, so that a test can see the gold effect clear it.
        system->main.gravityModifier = 1;
        system->main.duration = 5;
        system->main.looping = false;
        system->emission.rateOverTime = 0;
        // One burst of four at time zero and no steady rate, so a test can expect exactly four
        // particles while they live.
        system->emission.bursts = {{0, 4}};
        return system;
    }

    // Particle positions are local to the system, which is turned by 90 degrees. With the system
    // at (1, 1), a local (1, 0, 0) is (1, 2, 0) in the world, so an effect that mixes up the two
    // spaces misses its target here.
    static std::vector<engine::Vector3> WorldPositions(const engine::ParticleSystem* system) {
        std::vector<engine::Particle> particles;
        system->GetParticles(particles);
        std::vector<engine::Vector3> world;
        for (const auto& p : particles) world.push_back(system->transform->TransformPoint(p.position));
        return world;
    }
};

TEST_F(RewardPopupTest, LabelTextShowsGoldOrGems) {
    struct Case {
        int value;
        bool checkCoin;
        const char* text;
    };
    Effect_Sub* label = MakeLabel();
    // The flag picks both colour and sprite: true gives yellow with sprite 0, false gives the
    // other colour with sprite 1. Zero and negative values are printed as they are, sign included.
    for (const Case& c : {Case{0, false, "<color = #00fff6>0</color> <sprite=1>"},
                          Case{250, true, "<color = yellow>250</color> <sprite=0>"},
                          Case{-3, false, "<color = #00fff6>-3</color> <sprite=1>"}}) {
        label->SetText({1.5f, -2}, c.value, c.checkCoin);
        EXPECT_EQ(label->txtValue->text, c.text);
    }
    // The two-part position leaves z at 0.
    EXPECT_EQ(label->transform->position(), (engine::Vector3{1.5f, -2, 0}));
}

TEST_F(RewardPopupTest, LabelRisesThreeUnitsInASecondThenSwitchesOff) {
    Effect_Sub* label = MakeLabel();
    label->SetText({0, 1}, 10, true);
    label->gameObject->SetActive(true);
    harness.StepSeconds(0.5);
    // From height 1 at 3 units per second, half a second gives 1 + 1.5 = 2.5. The tolerance of
    // 0.06 allows for 0.02 s of frame rounding.
    EXPECT_NEAR(label->transform->position().y, 2.5f, 0.06f) << "linear";
    // This brings the total to 1.05 s, just past the one-second rise, so the label has stopped at
    // 1 + 3 = 4 and is off.
    harness.StepSeconds(0.55);
    EXPECT_NEAR(label->transform->position().y, 4, 1e-4f);
    EXPECT_FALSE(label->gameObject->activeSelf());
}

TEST_F(RewardPopupTest, LabelSwitchedOffEarlyRisesAfreshWhenShownAgain) {
    Effect_Sub* label = MakeLabel();
    label->SetText({0, 0}, 10, true);
    label->gameObject->SetActive(true);
    harness.StepSeconds(0.5);
    label->gameObject->SetActive(false);
    // Puts the label back at height 0 while it is hidden. The 0.6 s that follow go beyond the end
    // of the first rise, so a rise still running would have moved it.
    label->SetText({0, 0}, 20, true);
    harness.StepSeconds(0.6);
    EXPECT_NEAR(label->transform->position().y, 0, 1e-4f) << "the old rise stopped";

    label->gameObject->SetActive(true);
    // At 0.8 s the new rise is unfinished, and at 1.05 s it is over. A rise that resumed from the
    // earlier half second would already have ended at the first check.
    harness.StepSeconds(0.8);
    EXPECT_TRUE(label->gameObject->activeSelf());
    harness.StepSeconds(0.25);
    EXPECT_FALSE(label->gameObject->activeSelf());
    EXPECT_NEAR(label->transform->position().y, 3, 1e-4f);
}

TEST_F(RewardPopupTest, GoldHoldsItsPlaceThenSlidesOntoTheCounter) {
    engine::GameObject* counter = engine::GameObject::Create("Counter");
    counter->transform->SetPosition({4, 6, 0});
    engine::ParticleSystem* system = MakeSystem({1, 1, 0});
    auto* gold = system->gameObject->AddComponent<GoldCollect>();
    gold->_endPosition = counter->transform;
    system->gameObject->SetActive(true);
    // Activation alone clears gravity; no frame has run yet. Otherwise the particles would fall
    // during the hold.
    EXPECT_EQ(system->main.gravityModifier, 0);

    harness.StepSeconds(0.15);
    EXPECT_FALSE(gold->moving);
    for (const auto& p : WorldPositions(system)) EXPECT_NEAR((p - engine::Vector3{1, 1, 0}).magnitude(), 0, 1e-4f);

    // Each frame the blend starts from where the particle already is, so it closes in fast.
    const engine::Vector3 counterAt{4, 6, 0};
    // The offset is (3, 5), so the distance starts at about 5.83 and has to shrink from there on
    // every frame.
    const float start = (counterAt - engine::Vector3{1, 1, 0}).magnitude();
    float last = start;
    ASSERT_TRUE(harness.StepUntil([gold] { return gold->moving; }, 10));
    for (int frame = 0; frame < 3; ++frame) {
        harness.Step();
        ASSERT_TRUE(gold->moving);
        const std::vector<engine::Vector3> now = WorldPositions(system);
        ASSERT_EQ(now.size(), 4u);
        const float distance = (counterAt - now[0]).magnitude();
        EXPECT_LT(distance, last);
        // Still short of the counter, which tells a slide from a jump straight onto it.
        EXPECT_GT(distance, 0);
        for (const auto& p : now) EXPECT_NEAR((p - now[0]).magnitude(), 0, 1e-4f) << "on the line to the counter";
        last = distance;
    }
    harness.StepSeconds(0.6);
    for (const auto& p : WorldPositions(system)) EXPECT_NEAR((p - counterAt).magnitude(), 0, 1e-3f);
}

TEST_F(RewardPopupTest, GoldShownAgainFliesAtOnceAndShortLivesDoNotDivideByZero) {
    engine::GameObject* counter = engine::GameObject::Create("Counter");
    counter->transform->SetPosition({-3, 2, 0});
    engine::ParticleSystem* system = MakeSystem({0, 0, 0}, 0.2f);
    auto* gold = system->gameObject->AddComponent<GoldCollect>();
    gold->_endPosition = counter->transform;
    system->gameObject->SetActive(true);
    // Runs past the hold, so moving is already set when the object is hidden and shown again.
    harness.StepSeconds(0.5);
    ASSERT_TRUE(gold->moving);

    // Lives no longer than the hold: the particles sit on the counter from the first frame.
    system->gameObject->SetActive(false);
    system->gameObject->SetActive(true);
    harness.Step();
    const std::vector<engine::Vector3> placed = WorldPositions(system);
    // Without this, the loop below would pass on an empty list. A division by zero would show up
    // in that loop, since EXPECT_NEAR fails on NaN.
    ASSERT_FALSE(placed.empty());
    for (const auto& p : placed) EXPECT_NEAR((p - engine::Vector3{-3, 2, 0}).magnitude(), 0, 1e-4f);
}

TEST_F(RewardPopupTest, GoldWithoutAnEndElementLogsAndStaysPut) {
    // Has to exist before the object is activated, so that it catches a message logged at any
    // point from then on.
    enginetest::LogCapture log;
    engine::ParticleSystem* system = MakeSystem({0, 0, 0});
    auto* gold = system->gameObject->AddComponent<GoldCollect>();
    system->gameObject->SetActive(true);
    harness.StepSeconds(0.5);
    EXPECT_FALSE(gold->moving);
    EXPECT_TRUE(log.Contains("GoldCollect"));
}

TEST_F(RewardPopupTest, PullDrawsParticlesOntoTheTargetAsTheyAge) {
    engine::GameObject* target = engine::GameObject::Create("Target");
    target->transform->SetPosition({2, -4, 0});
    engine::ParticleSystem* system = MakeSystem({0, 0, 0});
    // With play on awake off, a system that is playing after one frame was started by the pull
    // component.
    system->main.playOnAwake = false;
    system->main.gravityModifier = 0;
    auto* pull = system->gameObject->AddComponent<ParticleToTarget>();
    pull->Target = target->transform;
    system->gameObject->SetActive(true);
    harness.Step();
    ASSERT_TRUE(system->isPlaying()) << "played on its first frame";

    harness.StepSeconds(0.5);
    for (const auto& p : WorldPositions(system)) EXPECT_NEAR(p.magnitude(), 0, 1e-4f) << "still until checkStart";
    // The flag is raised at half the particles' life of 1 s, so the very next frame places them by
    // their age and not by the time since the flag.
    pull->checkStart = true;
    harness.Step();
    // Remaining share r: the particle sits at T - T * r, so about half way at half its life.
    const std::vector<engine::Vector3> pulled = WorldPositions(system);
    ASSERT_EQ(pull->count, 4);
    // With T = (2, -4) and r about 0.5, T - T * r is (1, -2). The tolerances of 0.1 and 0.2 both
    // allow r to be off by 0.05.
    for (const auto& p : pulled) {
        EXPECT_NEAR(p.x, 1.0f, 0.1f);
        EXPECT_NEAR(p.y, -2.0f, 0.2f);
    }
}

TEST_F(RewardPopupTest, PullWithoutAParticleSystemSwitchesItselfOff) {
    engine::GameObject* go = engine::GameObject::Create("Empty");
    auto* pull = go->AddComponent<ParticleToTarget>();
    harness.Step();
    // The component is disabled, while nothing is asked of its object.
    EXPECT_FALSE(pull->enabled());
}

}  // namespace
