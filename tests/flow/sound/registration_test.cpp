/*
 * Checks that a single sound manager lives on across scene changes. The manager made first stays
 * registered in ObjectPooling::SoundManager, while one made by a later scene destroys itself. The
 * first test proves the survivor still plays effects, the second that home music waits for the
 * tutorial key and then plays on unbroken.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/flow/sound/SoundFixture.h"

namespace {

using engine::AudioSource;

class SoundRegistrationTest : public SoundFixture {};

TEST_F(SoundRegistrationTest, LaterManagerRemovesItselfAndTheFirstOutlivesSceneSwitches) {
    Build(2);
    engine::Ref<SoundManager> later;
    harness.BuildScene("GamePlay", [&] { later = SoundManager::Create(2); });
    harness.Step(2);

    EXPECT_FALSE(later) << "a second manager destroys its own object";
    EXPECT_EQ(engine::GameObject::Find("SoundManager"), sound->gameObject);
    ASSERT_EQ(ObjectPooling::SoundManager.get(), sound);
    sound->PlaySoundFX(sound->punch);
    ASSERT_EQ(AudioSource::History().size(), 1u);
    EXPECT_EQ(AudioSource::History()[0].source, "FxSound0");
}

TEST(SoundManagerStartTest, HomeMusicStartsOnTheFirstFrameOnlyOnceTheTutorialKeyExists) {
    // The pass without the key runs first, as the second one sets it. Each pass has its own
    // harness, so the manager under test is the first of its run.
    for (bool tutorialSeen : {false, true}) {
        SCOPED_TRACE(tutorialSeen);
        enginetest::EngineHarness fresh;
        if (tutorialSeen) engine::PlayerPrefs::SetInt("Tutorial", 1);
        fresh.BuildScene("HomeScene", [] { SoundManager::Create(1); });
        fresh.Step(3);
        const auto played = PlayedOn("BGSound");
        if (!tutorialSeen) {
            EXPECT_TRUE(played.empty());
            continue;
        }
        ASSERT_EQ(played.size(), 1u);
        EXPECT_EQ(played[0].clip, "mainMenuBGM");
        EXPECT_TRUE(played[0].loop);

        // A duplicate in the next scene neither restarts nor interrupts the music.
        fresh.BuildScene("GamePlay", [] { SoundManager::Create(1); });
        fresh.Step(3);
        // A restart would have added a second entry to the play history.
        EXPECT_EQ(PlayedOn("BGSound").size(), 1u);
        EXPECT_TRUE(ObjectPooling::SoundManager->bgSound->isPlaying());
    }
}

}  // namespace
