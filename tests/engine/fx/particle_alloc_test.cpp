#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "tests/engine/fx/ParticleFixtures.h"
#include "tests/support/EngineHarness.h"
#include "tools/counting_heap/CountingHeap.h"

namespace {

TEST(ParticleAllocations, ASystemMadeBeforeTheFightPlaysAndFillsItsBufferWithoutAllocating) {
    enginetest::EngineHarness harness;
    auto* rate = fxtest::MakeSystem("Trail", [](engine::ParticleSystem& s) {
        s.main.playOnAwake = false;
        s.main.startLifetime = 2.0f;
        s.emission.rateOverTime = 30;
        s.emission.bursts.clear();
    });
    auto* bursts = fxtest::MakeSystem("Hit", [](engine::ParticleSystem& s) {
        s.main.playOnAwake = false;
        s.main.duration = 0.25f;
        s.emission.bursts = {{0.0f, 12}, {0.1f, 7}};
    });
    constexpr int kFrames = 150;  // past every particle's lifetime, so the live counts peak
    harness.Step(kFrames);        // the frame loop warms up, the systems idle

    const int64_t before = heapcount::Allocations();
    rate->Play();
    bursts->Play();
    harness.Step(kFrames);
    EXPECT_EQ(heapcount::Allocations() - before, 0) << "each buffer was made when its system was enabled";
    EXPECT_GT(rate->particleCount(), 50);
    EXPECT_GT(bursts->particleCount(), 19) << "more than one cycle's bursts alive at once";
}

// Receives the notices on the struck side, as a fighter's components do.
class Struck : public engine::Component {
public:
    int notices = 0;
    void OnParticleCollision(engine::GameObject*) override { ++notices; }
};

// A burst made before the fight whose particles meet a collider: the steps in which they
// begin to touch it, each one on its own, and the steps they pass through it, allocate
// nothing.
TEST(ParticleAllocations, ParticlesMeetingAColliderAllocateNothing) {
    enginetest::EngineHarness harness;
    constexpr int kLayer = 8;
    engine::LayerMask::SetLayerName(kLayer, "Enemy");
    auto* sparks = fxtest::MakeSystem("Sparks", [](engine::ParticleSystem& s) {
        s.main.playOnAwake = false;
        s.main.duration = 5;
        s.main.startLifetime = 2;
        s.main.startSpeed = 10;
        s.shape.angle = 20;  // spread, so that the sparks reach the box over several steps
        s.emission.bursts = {{0, 24}};
        s.collision.enabled = true;
        s.collision.collidesWith = engine::LayerMask::GetMask({"Enemy"});
        s.collision.radius = 0.1f;
    });
    engine::GameObject* target = engine::GameObject::Create("Target");
    target->layer = kLayer;
    target->transform->SetPosition({2, 0, 0});
    target->AddComponent<engine::BoxCollider2D>()->size = {0.5f, 3};
    auto* struck = target->AddComponent<Struck>();
    harness.Step(5);

    const int64_t before = heapcount::Allocations();
    sparks->Play();
    harness.Step(60);
    EXPECT_EQ(heapcount::Allocations() - before, 0);
    EXPECT_GT(struck->notices, 1) << "the sparks met the box in more than one step";
}

}  // namespace
