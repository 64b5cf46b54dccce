/*
 * Plays effects through the sound manager's fixed set of sources and reads the outcome from
 * AudioSource::History(), where each started clip leaves its source, clip, volume and loop flag. A
 * source is taken while its clip sounds, so the tests control the clip lengths and step the clock
 * to free sources. The last test needs no scene: it checks how the combo clip names are formed.
 */
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/flow/sound/SoundFixture.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::PlayerPrefs;

class SoundFxTest : public SoundFixture {};

TEST_F(SoundFxTest, EffectTakesTheFirstIdleSourceInOrder) {
    Build(3);
    // The lengths straddle the 0.2 seconds stepped below: source 0 falls idle after 0.1 while
    // source 1 stays busy, leaving a gap in front of a busy source.
    AudioClip::Register("shot", 0.1f);
    AudioClip::Register("punch", 1.0f);
    sound->PlaySoundFX(sound->shot, false);
    sound->PlaySoundFX(sound->punch, false);
    harness.StepSeconds(0.2);  // the shot is over, the punch still sounds
    ASSERT_FALSE(sound->listFxSound[0]->isPlaying());
    ASSERT_TRUE(sound->listFxSound[1]->isPlaying());

    sound->PlaySoundFX(sound->kiblast, true);

    const auto& history = AudioSource::History();
    ASSERT_EQ(history.size(), 3u);
    EXPECT_EQ(history[0].source, "FxSound0");
    EXPECT_EQ(history[1].source, "FxSound1");
    EXPECT_EQ(history[2].source, "FxSound0") << "the freed first source, not the next unused one";
    EXPECT_EQ(history[2].clip, "kiblast");
    EXPECT_FALSE(history[2].loop) << "effects never loop, whatever the caller asks";
    EXPECT_FALSE(sound->listFxSound[2]->isPlaying());
}

TEST_F(SoundFxTest, EffectIsDroppedWhileEverySourceIsBusy) {
    Build(2);
    sound->PlaySoundFX(sound->punch);
    sound->PlaySoundFX(sound->blocking);
    sound->PlaySoundFX(sound->koSound);
    // Two sources take the first two effects. The third leaves no history entry, since no sounding
    // clip is cut off for it.
    ASSERT_EQ(AudioSource::History().size(), 2u);
    EXPECT_EQ(AudioSource::History()[1].clip, "blocking");

    harness.StepSeconds(1.1);  // both clips have ended
    // The count goes from 2 to 3 with this call alone, so the koSound refused earlier was not
    // queued to play once a source came free.
    sound->PlaySoundFX(sound->koSound);
    ASSERT_EQ(AudioSource::History().size(), 3u);
    EXPECT_EQ(AudioSource::History()[2].source, "FxSound0");
}

TEST_F(SoundFxTest, VolumeFollowsTheSoundSwitchAndSilentEffectsStillHoldASource) {
    struct Case {
        std::optional<int> enableSound;
        float volume;
    };
    // The unset case has to come first, because the later cases write enableSound and nothing
    // removes it again. An absent switch counts as on, giving volume 1.
    const Case cases[] = {{std::nullopt, 1.0f}, {0, 0.0f}, {1, 1.0f}};
    Build(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.enableSound ? *c.enableSound : -1);
        if (c.enableSound) PlayerPrefs::SetInt("enableSound", *c.enableSound);
        sound->PlaySoundFX(sound->audioCombo[2]);
        sound->PlaySoundFX(sound->audioMissCombo[0]);

        ASSERT_EQ(AudioSource::History().size(), 1u) << "the second effect finds the one source taken";
        EXPECT_EQ(AudioSource::History()[0].clip, "audioCombo2");
        EXPECT_EQ(AudioSource::History()[0].volume, c.volume);
        EXPECT_TRUE(sound->listFxSound[0]->isPlaying());
        // Frees the only source and empties the history, so that the next case again expects
        // exactly one entry.
        sound->listFxSound[0]->Stop();
        AudioSource::ClearHistory();
    }
}

TEST_F(SoundFxTest, MissingClipIsReportedAndTakesNoSource) {
    Build(1);
    enginetest::LogCapture log;
    sound->PlaySoundFX(nullptr);
    EXPECT_TRUE(log.Contains("PlaySoundFX without a clip"));
    EXPECT_TRUE(AudioSource::History().empty());
    EXPECT_FALSE(sound->listFxSound[0]->isPlaying());
}

}  // namespace

namespace {

// The name is the prefix followed by the number as it stands, with no range check: -1 gives
// audioCombo-1 and 12 gives audioCombo12.
TEST(ComboClipNames, EachHitHasItsClipAndAHitPastTheCombosIsNamedToo) {
    struct Case {
        int hit;
        const char* landed;
        const char* missed;
    };
    const Case cases[] = {
        {0, "audioCombo0", "audioMissCombo0"},
        {4, "audioCombo4", "audioMissCombo4"},
        {5, "audioCombo5", "audioMissCombo5"},
        {-1, "audioCombo-1", "audioMissCombo-1"},
        {12, "audioCombo12", "audioMissCombo12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hit);
        EXPECT_EQ(SoundManager::ComboClipName(c.hit), c.landed);
        EXPECT_EQ(SoundManager::MissComboClipName(c.hit), c.missed);
    }
}

}  // namespace
