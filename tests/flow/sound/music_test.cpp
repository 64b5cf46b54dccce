/*
 * Exercises background music: a request silences the current track, loads the clip over some
 * frames and plays it when the load completes. SetAsyncFrames sets how long a load takes, which
 * lets the tests choose the order in which requests finish. A pending request is not cancelled by
 * a newer one, so the load that ends last decides what is heard. Clips stay loaded afterwards,
 * unlike those of the voice component.
 */
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/flow/sound/SoundFixture.h"

namespace {

using engine::AudioSource;
using engine::PlayerPrefs;

class MusicTest : public SoundFixture {
protected:
    // True only while the source is playing and holds this clip, so a stopped source that still
    // has the clip does not count.
    bool MusicIs(const std::string& clip) const {
        return sound->bgSound->isPlaying() && sound->bgSound->clip && sound->bgSound->clip->name == clip;
    }
};

TEST_F(MusicTest, MusicPlaysOnceLoadedWithTheLoopFlagAndTheMusicSwitchAsVolume) {
    struct Case {
        std::optional<int> enableMusic;
        bool loop;
        float volume;
    };
    // The row without a stored value has to come first, because later rows write enableMusic and
    // nothing removes it. It expects full volume, so a missing switch counts as on.
    const Case cases[] = {{std::nullopt, true, 1.0f}, {0, true, 0.0f}, {1, false, 1.0f}};
    Build(1);
    PlayerPrefs::SetInt("enableSound", 0);  // the effect switch has no say over music
    for (const Case& c : cases) {
        SCOPED_TRACE(c.enableMusic ? *c.enableMusic : -1);
        if (c.enableMusic) PlayerPrefs::SetInt("enableMusic", *c.enableMusic);
        // The keys become music-1, music0 and music1. A separate key per round means that no round
        // finds its clip already loaded.
        engine::AudioClipReference music("music" + std::to_string(c.enableMusic.value_or(-1)));
        sound->PlaySoundBG(music, c.loop);
        EXPECT_TRUE(PlayedOn("BGSound").empty()) << "nothing plays before the load completes";

        ASSERT_TRUE(harness.StepUntil([&] { return !PlayedOn("BGSound").empty(); }, 10));
        const auto played = PlayedOn("BGSound");
        ASSERT_EQ(played.size(), 1u);
        EXPECT_EQ(played[0].clip, music.key());
        EXPECT_EQ(played[0].loop, c.loop);
        EXPECT_EQ(played[0].volume, c.volume);
        // Without this the next round would see the old entry and fail its check that nothing
        // plays before the load completes.
        AudioSource::ClearHistory();
    }
}

TEST_F(MusicTest, RequestStopsTheCurrentMusicAtOnce) {
    Build(1);
    // With zero frames the load completes inside the call, so the music can be checked without a
    // step.
    engine::Assets::SetAsyncFrames(0);
    sound->PlaySoundBG(sound->worldMap, true);
    ASSERT_TRUE(MusicIs("worldMap"));

    engine::Assets::SetAsyncFrames(3);
    sound->PlaySoundBG(sound->audioBgGame[1], true);
    EXPECT_FALSE(sound->bgSound->isPlaying()) << "the old music must not sound while the new one loads";
}

TEST_F(MusicTest, OfSeveralPendingLoadsTheOneCompletingLastPlays) {
    struct Case {
        int firstFrames, secondFrames;
        bool firstHeardLast;
    };
    // In the first row the first request needs 4 frames and the second 1, so the first is heard
    // last. With equal times the later request wins.
    const Case cases[] = {{4, 1, true}, {1, 4, false}, {2, 2, false}};
    Build(1);
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(round);
        const std::string suffix = std::to_string(round++);
        engine::AudioClipReference first("first" + suffix), second("second" + suffix);
        engine::Assets::SetAsyncFrames(c.firstFrames);
        sound->PlaySoundBG(first, true);
        engine::Assets::SetAsyncFrames(c.secondFrames);
        sound->PlaySoundBG(second, true);

        // Six frames outlast the longest load of 4, so both requests have completed.
        harness.Step(6);
        const std::string last = c.firstHeardLast ? first.key() : second.key();
        ASSERT_EQ(PlayedOn("BGSound").size(), 2u) << "each completed load takes over the music";
        EXPECT_EQ(PlayedOn("BGSound").back().clip, last);
        EXPECT_TRUE(MusicIs(last));
        AudioSource::ClearHistory();
    }
}

TEST_F(MusicTest, LoadedMusicStaysLoadedAndPlaysAtOnceNextTime) {
    Build(1);
    sound->PlaySoundBG(sound->mainMenuBGM, true);
    ASSERT_TRUE(harness.StepUntil([&] { return MusicIs("mainMenuBGM"); }, 10));
    sound->PlaySoundBG(sound->worldMap, true);
    ASSERT_TRUE(harness.StepUntil([&] { return MusicIs("worldMap"); }, 10));
    EXPECT_TRUE(sound->mainMenuBGM.IsLoaded());

    // Taken before the request and compared with the frame of the play: equal numbers mean that
    // the loaded clip started within the call.
    const int64_t frame = engine::Time::frameCount();
    sound->PlaySoundBG(sound->mainMenuBGM, false);
    EXPECT_TRUE(MusicIs("mainMenuBGM"));
    EXPECT_EQ(PlayedOn("BGSound").back().frame, frame);
    EXPECT_FALSE(sound->bgSound->loop);
    EXPECT_TRUE(sound->worldMap.IsLoaded());
}

TEST_F(MusicTest, LoadCompletingAfterTheManagerIsGoneChangesNothing) {
    Build(1);
    engine::Assets::SetAsyncFrames(3);
    sound->PlaySoundBG(sound->worldMap, true);
    // The manager goes while the load still has three frames to run; the completion must then play
    // nothing.
    engine::Destroy(sound->gameObject);
    harness.Step(5);
    EXPECT_TRUE(PlayedOn("BGSound").empty());
}

TEST_F(MusicTest, MusicWithoutAKeyIsReportedAndLeavesSilence) {
    Build(1);
    engine::Assets::SetAsyncFrames(0);
    sound->PlaySoundBG(sound->worldMap, true);
    enginetest::LogCapture log;
    // Even a request that cannot load stops the world map music first, so silence is what remains.
    sound->PlaySoundBG(engine::AudioClipReference(), true);
    harness.Step(3);
    EXPECT_TRUE(log.Contains("no key to load"));
    EXPECT_FALSE(sound->bgSound->isPlaying());
}

}  // namespace
