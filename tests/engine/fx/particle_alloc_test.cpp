#include <gtest/gtest.h>

#include <cstdint>

#include "engine/fx/ParticleSystem.h"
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

}  // namespace
