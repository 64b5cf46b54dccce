/*
 * Checks when an AudioSource counts as playing, what its plays leave in the history, and how a
 * clip reference loads. The history and its counter are static, so sources share them and a test
 * that counts entries needs them empty at its start. The harness steps the frames that let clips
 * run out and pending loads finish.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/EngineHarness.h"

using engine::AudioClip;
using engine::AudioSource;

namespace {

class AudioTest : public ::testing::Test {
protected:
    enginetest::EngineHarness harness;
    AudioSource* MakeSource(const char* name = "Source") {
        return engine::GameObject::Create(name)->AddComponent<AudioSource>();
    }
};

// The clip lasts 0.5 s, so it still plays after 0.4 s and has stopped after 0.6 s, although scaled
// time never moved.
TEST_F(AudioTest, ClipPlaysForItsLengthInRealTimeEvenAtTimeScaleZero) {
    AudioClip::Register("punch", 0.5f);
    AudioSource* source = MakeSource();
    source->clip = AudioClip::Get("punch");
    engine::Time::SetTimeScale(0);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    harness.StepSeconds(0.4);
    EXPECT_TRUE(source->isPlaying());
    harness.StepSeconds(0.2);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, LoopingPlaysUntilStoppedAndDeactivationStops) {
    AudioSource* source = MakeSource();
    source->clip = AudioClip::Get("music");
    source->loop = true;
    source->Play();
    harness.StepSeconds(5);
    EXPECT_TRUE(source->isPlaying());
    // Deactivation stops the sound within the call, with no step needed.
    source->gameObject->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, HistoryRecordsSourceClipVolumeAndLoop) {
    AudioSource* source = MakeSource("Fx1");
    // A silent play is still recorded, with its volume of zero.
    source->volume = 0;
    source->clip = AudioClip::Get("kiblast");
    source->Play();
    source->PlayOneShot(AudioClip::Get("shot"), 0.5f);
    ASSERT_EQ(AudioSource::History().size(), 2u);
    EXPECT_EQ(AudioSource::History()[0].source, "Fx1");
    EXPECT_EQ(AudioSource::History()[0].clip, "kiblast");
    EXPECT_EQ(AudioSource::History()[0].volume, 0.0f);
    EXPECT_EQ(AudioSource::History()[1].clip, "shot");
}

TEST_F(AudioTest, HistoryKeepsTheMostRecentPlaysAndCountsEveryOne) {
    AudioSource* source = MakeSource("Fx1");
    const size_t kept = AudioSource::kHistoryKept;
    // Going round three times and seven further leaves the oldest kept play away from the first
    // place, so the history must still read from oldest to newest. Each volume is the play's
    // index, which makes the expected front played - kept and the back played - 1.
    const size_t played = kept * 3 + 7;
    for (size_t i = 0; i < played; ++i) {
        source->clip = AudioClip::Get(i % 2 ? "punch" : "kick");
        source->volume = static_cast<float>(i);
        source->Play();
    }
    EXPECT_EQ(AudioSource::PlayedCount(), played);
    ASSERT_EQ(AudioSource::History().size(), kept) << "a long session keeps only the recent plays";
    EXPECT_EQ(AudioSource::History().front().volume, static_cast<float>(played - kept));
    EXPECT_EQ(AudioSource::History().back().volume, static_cast<float>(played - 1));
    // The last index is kept * 3 + 6, which is even, and so a kick, as long as kHistoryKept is
    // even.
    EXPECT_EQ(AudioSource::History().back().clip, "kick");

    // Clearing resets the running count along with the entries.
    AudioSource::ClearHistory();
    EXPECT_EQ(AudioSource::PlayedCount(), 0u);
    source->PlayOneShot(AudioClip::Get("shot"));
    ASSERT_EQ(AudioSource::History().size(), 1u);
    EXPECT_EQ(AudioSource::History()[0].clip, "shot");
    EXPECT_EQ(AudioSource::PlayedCount(), 1u);
}

TEST_F(AudioTest, InactiveSourcePlaysNothing) {
    AudioSource* source = MakeSource();
    source->clip = AudioClip::Get("punch");
    source->gameObject->SetActive(false);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(AudioSource::History().empty());
}

// The load is pending until a frame has passed, so the asset may be used only after that.
// Releasing through a copy unloads it for the original as well.
TEST_F(AudioTest, MusicReferenceLoadsOnALaterFrameAndStaysLoaded) {
    engine::AudioClipReference music("Music/MainMenu");
    auto load = music.LoadAssetAsync();
    EXPECT_FALSE(load->isDone());
    EXPECT_FALSE(music.IsLoaded());
    harness.Step();
    EXPECT_TRUE(load->succeeded());
    ASSERT_TRUE(music.IsLoaded());
    EXPECT_EQ(music.Asset()->name, "Music/MainMenu");
    engine::AudioClipReference copy = music;
    copy.ReleaseAsset();
    EXPECT_FALSE(music.IsLoaded()) << "copies share the loaded state";
}

// Even without a key the caller gets a load object back, which finishes as failed instead of
// staying pending.
TEST_F(AudioTest, ReferenceWithoutKeyFailsAndLogs) {
    enginetest::LogCapture log;
    engine::AudioClipReference none;
    auto load = none.LoadAssetAsync();
    harness.Step();
    EXPECT_TRUE(load->isDone());
    EXPECT_FALSE(load->succeeded());
    EXPECT_TRUE(log.Contains("no key"));
}

// A clear in the middle of filling the ring starts the history over from its first place.
TEST_F(AudioTest, HistoryClearedBeforeTheRingFillsStartsOverInOrder) {
    // Five plays move the write position on before the clear. If it were not reset too, the three
    // later plays could come out in the wrong order or from the wrong places.
    AudioSource* source = MakeSource("Fx1");
    for (const char* clip : {"kick", "punch", "kick", "punch", "kick"}) source->PlayOneShot(AudioClip::Get(clip));
    AudioSource::ClearHistory();
    const char* after[] = {"shot", "blocking", "kiblast"};
    for (const char* clip : after) source->PlayOneShot(AudioClip::Get(clip));
    ASSERT_EQ(AudioSource::History().size(), 3u);
    size_t i = 0;
    for (const auto& played : AudioSource::History()) EXPECT_EQ(played.clip, after[i++]);
    EXPECT_EQ(AudioSource::History().back().clip, "kiblast");
}

}  // namespace
