/*
 * Tests a component that loads a clip by reference, plays it on its own audio source and then
 * releases it. Show only starts the load, so the tests step frames before they look at the play
 * history. The failure cases cover an empty reference, a missing source and an object destroyed
 * while its load is pending.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "flow/AuidoAdress.h"
#include "tests/support/EngineHarness.h"

namespace {

using engine::AudioSource;

class AuidoAdressTest : public ::testing::Test {
protected:
    enginetest::EngineHarness harness;
    AuidoAdress* address = nullptr;

    void SetUp() override {
        engine::GameObject* object = engine::GameObject::Create("Voice");
        address = object->AddComponent<AuidoAdress>();
        address->audioSource = object->AddComponent<AudioSource>();
        address->audioSource->volume = 0.3f;
        address->audioClip = engine::AudioClipReference("voiceIntro");
    }
};

TEST_F(AuidoAdressTest, ShowByNameLoadsPlaysAtTheSourcesOwnVolumeAndReleases) {
    // The effect switch is off, yet the clip must still sound at the source's own 0.3.
    engine::PlayerPrefs::SetInt("enableSound", 0);
    ASSERT_TRUE(address->CallMethod("Show"));
    EXPECT_TRUE(AudioSource::History().empty());

    ASSERT_TRUE(harness.StepUntil([] { return !AudioSource::History().empty(); }, 10));
    ASSERT_EQ(AudioSource::History().size(), 1u);
    EXPECT_EQ(AudioSource::History()[0].source, "Voice");
    EXPECT_EQ(AudioSource::History()[0].clip, "voiceIntro");
    EXPECT_FLOAT_EQ(AudioSource::History()[0].volume, 0.3f);
    EXPECT_TRUE(address->audioSource->isPlaying());
    EXPECT_FALSE(address->audioClip.IsLoaded()) << "the clip is released once it plays";

    // The first play released the clip, so this call has to load it again; a second history entry
    // shows that it did.
    address->Show();
    harness.Step(3);
    EXPECT_EQ(AudioSource::History().size(), 2u) << "a released clip loads again";
}

TEST_F(AuidoAdressTest, MissingSourceOrKeyIsReportedAndPlaysNothing) {
    enginetest::LogCapture log;
    // The source is still set here, so the empty reference is the only cause of the first message.
    address->audioClip = engine::AudioClipReference();
    address->Show();
    harness.Step(3);
    EXPECT_TRUE(log.Contains("no key to load"));

    address->audioSource = nullptr;
    address->Show();
    EXPECT_TRUE(log.Contains("no audio source on \"Voice\""));
    harness.Step(3);
    EXPECT_TRUE(AudioSource::History().empty());
}

TEST_F(AuidoAdressTest, LoadCompletingAfterTheObjectIsGoneChangesNothing) {
    address->Show();
    // Destroyed before any frame passes, while the load is still under way; its completion must
    // not touch the source.
    engine::Destroy(address->gameObject);
    harness.Step(3);
    EXPECT_TRUE(AudioSource::History().empty());
}

}  // namespace
