/*
 * Checks the sound path from a scripted session down to mixed samples. One test opens and closes
 * the output on SDL's dummy driver. The main one plays the same fight under four pairs of sound
 * and music switches, with a front end that gathers voices after each frame and mixes them itself.
 * The last compares generated clips sample by sample, with no session at all. The session test
 * needs a profile that has finished the tutorial, which each case copies before setting its
 * switches.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/Runner.h"
#include "app/sound/ClipSound.h"
#include "app/sound/SoundOutput.h"
#include "engine/core/Engine.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/app/ScriptRun.h"
#include "tests/app/VersusScript.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr const char* kMusicSource = "BGSound";  // the sound manager's music source

// Hands every frame's plays to the sound output, as the window does, and keeps what
// reached its mixer and whether anything it mixed was heard.
class Listener : public SessionFrontEnd {
public:
    explicit Listener(SoundOutput& output) : output_(output) {}
    void BeforeFrame(int64_t) override {}
    void AfterFrame(int64_t) override {
        // The output takes in the frame's plays first, and the voices are read before mixing, so a
        // clip that mixing uses up is still counted.
        output_.AfterFrame();
        for (const SoundOutput::Voice& voice : output_.Voices()) {
            (voice.source == kMusicSource ? music : effects).insert(voice.volume);
            if (voice.source != kMusicSource) effectClips.insert(voice.clip);
        }
        // The buffer starts at zero, so any other sample afterwards came from the mix. A voice at
        // volume 0 is recorded above but leaves heard unchanged.
        std::vector<float> mixed(512);
        output_.Mix(mixed);
        heard = heard || std::any_of(mixed.begin(), mixed.end(), [](float s) { return s != 0; });
    }

    std::set<float> effects;  // the volumes the effect voices had
    std::set<float> music;
    // Distinct clip names: one click repeated many times counts once.
    std::set<std::string> effectClips;
    bool heard = false;

private:
    SoundOutput& output_;
};

// Stores both switches in the profile on disk. The values are saved before the second reset,
// because the session opens the profile afresh and must find them there.
void SetSwitches(const std::string& profile, int sound, int music) {
    engine::Engine::Reset();
    ASSERT_TRUE(engine::PlayerPrefs::Open(profile));
    engine::PlayerPrefs::SetInt("enableSound", sound);
    engine::PlayerPrefs::SetInt("enableMusic", music);
    ASSERT_TRUE(engine::PlayerPrefs::Save());
    engine::Engine::Reset();
}

TEST(SoundOutputTest, OpensWithoutASoundDeviceOnTheDummyDriver) {
    // Set before Open, so that SDL picks the dummy driver and the test runs on machines without
    // audio hardware.
    enginetest::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    SoundOutput output;
    ASSERT_TRUE(output.Open());
    EXPECT_TRUE(output.isOpen());
    output.AfterFrame();
    output.Close();
    EXPECT_FALSE(output.isOpen());
}

TEST(SoundOutputTest, AFightsClipsReachTheMixerAtTheVolumesOfTheSoundAndMusicSwitches) {
    enginetest::TempFolder scratch;
    apptest::PlayTheTutorial(scratch);
    scratch.Write("fight.play", std::string("wait-shown HomeScreen/ButtonPlay\nclick HomeScreen/ButtonPlay\n"
                                            "wait-shown SelectModeUI/Versus\nclick SelectModeUI/Versus\n") +
                                    apptest::kVersusPicksToFight + "autopilot on\nwait 6\n");

    struct Case {
        int sound;
        int music;
    };
    for (const Case c : {Case{1, 1}, Case{0, 1}, Case{1, 0}, Case{0, 0}}) {
        SCOPED_TRACE("enableSound " + std::to_string(c.sound) + ", enableMusic " + std::to_string(c.music));
        // Each case gets its own copy, such as profile01 for sound off and music on, so nothing
        // one fight saves reaches the next.
        const std::string profile = scratch.File("profile" + std::to_string(c.sound) + std::to_string(c.music));
        std::filesystem::copy(scratch.File("profile"), profile, std::filesystem::copy_options::recursive);
        SetSwitches(profile, c.sound, c.music);

        // Mixed by hand, frame by frame, so that no device thread plays a voice out meanwhile.
        SoundOutput output;
        Listener listener(output);
        RunnerOptions options = apptest::ScriptOptions(scratch, "");
        options.profile = profile;
        options.script = scratch.File("fight.play");
        SessionFrontEnd* const ends[] = {&listener};
        ASSERT_EQ(RunSession(options, ends), kRunCompleted);

        // The fight's blows, the menus' clicks: effects at the sound switch's volume, the
        // home and fight music at the music switch's; heard only when either is on.
        EXPECT_GE(listener.effectClips.size(), 3u);
        // Equality with a one-value set asks for two things: at least one effect voice was seen,
        // and none had another volume. With sound at 0 the set must be {0}, not empty, so muted
        // clips still have to reach the mixer.
        EXPECT_EQ(listener.effects, std::set<float>{static_cast<float>(c.sound)});
        EXPECT_EQ(listener.music, std::set<float>{static_cast<float>(c.music)});
        EXPECT_EQ(listener.heard, c.sound == 1 || c.music == 1);
    }
}

TEST(ClipSoundTest, EachClipSoundsOfItsOwnTheSameEveryTimeAndMusicLoopsWithoutAStep) {
    const std::vector<float> punch = GenerateClipSound("punch", false, SoundOutput::kRate);
    EXPECT_EQ(punch, GenerateClipSound("punch", false, SoundOutput::kRate));
    for (const char* other : {"blocking", "kiblast", "audioCombo0", "audioCombo1"}) {
        SCOPED_TRACE(other);
        EXPECT_NE(punch, GenerateClipSound(other, false, SoundOutput::kRate));
    }
    const std::vector<float> music = GenerateClipSound("mainMenuBGM", true, SoundOutput::kRate);
    // Also guarantees that music has samples, which back() and front() below need.
    ASSERT_GT(music.size(), punch.size());
    // When the clip loops, its last sample is followed by its first; a larger jump there would be
    // heard as a click. Silence would pass this too, hence the check for a sample beyond 0.1.
    EXPECT_LT(std::abs(music.back() - music.front()), 0.01f);
    EXPECT_TRUE(std::any_of(music.begin(), music.end(), [](float s) { return std::abs(s) > 0.1f; }));
}

}  // namespace
