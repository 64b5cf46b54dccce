/*
 * Checks that playing a clip or a one-shot allocates nothing once a source has been used, by
 * comparing the counting heap's total before and after a run of plays.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineHarness.h"
#include "tools/counting_heap/CountingHeap.h"

namespace {

// Names longer than a text's own room, as the fight's sources and clips have.
TEST(AudioAllocations, PlaysRecordedAfterWarmUpAllocateNothing) {
    enginetest::EngineHarness harness;
    auto* source = engine::GameObject::Create("FighterVoiceOfThePlayer")->AddComponent<engine::AudioSource>();
    engine::AudioClip* hit = engine::AudioClip::Get("hitSoundOfTheHeavyPunch");
    engine::AudioClip* shot = engine::AudioClip::Get("shootSoundOfTheKiBlast");
    source->clip = hit;
    source->Play();
    source->PlayOneShot(shot, 0.5f);

    const int64_t before = heapcount::Allocations();
    // Each pass records two plays, so the loop makes four times kHistoryKept of them and covers
    // both a filling history and one that replaces its oldest entries.
    for (size_t i = 0; i < engine::AudioSource::kHistoryKept * 2; ++i) {
        source->Play();
        source->PlayOneShot(shot, 0.5f);
    }
    EXPECT_EQ(heapcount::Allocations() - before, 0);
    EXPECT_EQ(engine::AudioSource::History().back().clip, "shootSoundOfTheKiBlast");
    EXPECT_EQ(engine::AudioSource::History().back().source, "FighterVoiceOfThePlayer");
}

}  // namespace
