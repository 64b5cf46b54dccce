/*
 * Follows an overlay from its creation to the end of its first switch and checks what that leaves
 * behind: the stored language, the tip, the global slot, the scene shown and the overlay's own
 * opacity. Two tests build a bare overlay and watch its start without a data hub. The others go
 * through Boot, which returns once the first switch has completed, and then look at what follows.
 * That depends on the stored tutorial key and on whether the slot is already taken.
 */
#include <optional>
#include <regex>

#include "engine/core/Time.h"
#include "engine/i18n/LocalizationManager.h"
#include "tests/flow/loading/LoadingFixture.h"
#include "tests/support/ScopedEnv.h"

namespace loadingtest {
namespace {

using BootTest = LoadingTest;
using engine::LocalizationManager;

// The language shown beforehand is picked so that a row can tell a language that was set from one
// left alone. Stored Vietnamese starts from English and must still show English at the end, with
// only the setter naming Vietnamese; a first run in Vietnamese starts from English too, but must
// end in Vietnamese.
struct LanguageRow {
    const char* name;
    std::optional<int> stored;
    const char* system;
    int storedAfter;
    const char* setter;
    const char* shownBefore;
    const char* shownAfter;
};

TEST_F(BootTest, TheFirstRunStoresTheSystemLanguageAndLaterRunsOnlyNameTheStoredOne) {
    const LanguageRow rows[] = {
        {"first run in Vietnamese", std::nullopt, "vi_VN.UTF-8", 0, "Vietnamese", "English", "Vietnamese"},
        {"first run in another language", std::nullopt, "de_DE.UTF-8", 1, "English", "Vietnamese", "English"},
        {"stored Vietnamese", 0, "de_DE.UTF-8", 0, "Vietnamese", "English", "English"},
        {"stored English", 1, "vi_VN.UTF-8", 1, "English", "Vietnamese", "Vietnamese"},
        {"stored something else", 7, "vi_VN.UTF-8", 7, "", "English", "English"},
    };
    for (const LanguageRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row needs an empty store of its own, or the value left by the row before would turn
        // a first run into a later one.
        engine::PlayerPrefs::UseMemory();
        if (row.stored) {
            engine::PlayerPrefs::SetInt(LoadingScene::kLanguageKey, *row.stored);
            engine::PlayerPrefs::Save();
        }
        enginetest::ScopedEnv language("LANGUAGE", row.system);
        LocalizationManager::SetCurrentLanguage(row.shownBefore);
        LoadingScene* created = nullptr;
        harness.BuildScene("Boot", [&created] { created = CreateOverlay(); });
        EXPECT_EQ(engine::PlayerPrefs::GetInt(LoadingScene::kLanguageKey, -1), row.storedAfter);
        EXPECT_EQ(created->setLanguage.language, row.setter);
        EXPECT_EQ(LocalizationManager::CurrentLanguage(), row.shownAfter);
        // Reading again after the crash tells a saved value from one that was merely set. The rows
        // with a stored value save it up front for the same reason.
        engine::PlayerPrefs::SimulateCrash();
        EXPECT_EQ(engine::PlayerPrefs::GetInt(LoadingScene::kLanguageKey, -1), row.storedAfter)
            << "a first run's choice is committed";
        engine::Destroy(created->gameObject);
        harness.Step();
    }
}

TEST_F(BootTest, AFreshBootShowsATipAndGoesHomeHalfASecondLater) {
    harness.BuildScene("Boot", [this] { overlay = CreateOverlay(); });
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);
    EXPECT_TRUE(std::regex_match(overlay->lcTip->Term(), std::regex("TIP([0-9]|1[0-9]|20)"))) << overlay->lcTip->Term();
    EXPECT_FALSE(ObjectPooling::LoadingScene) << "the overlay registers when its first switch completes";
    // The two steps bracket the half second: 0.45 s is short of it, 0.45 + 0.1 = 0.55 s is past
    // it.
    harness.StepSeconds(0.45);
    EXPECT_FALSE(overlay->IsLoading());
    harness.StepSeconds(0.1);
    EXPECT_TRUE(overlay->IsLoading());
    EXPECT_EQ(Alpha(), 1);
}

TEST_F(BootTest, WithTheTutorialDoneTheFirstSwitchRegistersTheOverlayAndShowsHome) {
    Boot(true);
    EXPECT_EQ(ObjectPooling::LoadingScene.get(), overlay);
    EXPECT_FALSE(overlay->isFirstStartLoadingGame);
    EXPECT_EQ(homeBuilds, 1);
    EXPECT_EQ(Alpha(), 0);
    EXPECT_EQ(overlay->gameObject->transform->parent(), nullptr);
    // A tutorial fight would start after the first switch, so its absence shows only once more
    // frames have run.
    harness.Step(60);
    EXPECT_EQ(fightBuilds, 0);
}

TEST_F(BootTest, WithoutTheTutorialTheFirstSwitchStartsTheTutorialFightUnderTheOverlay) {
    Boot(false);
    EXPECT_EQ(homeBuilds, 1);
    EXPECT_EQ(Alpha(), 1) << "the overlay stays up until the tutorial fight is shown";
    EXPECT_EQ(hub->UserEmpty.characterSelect, CharacterID::C_5Talvo);
    // Both conditions are needed. Boot has just returned with no switch running, so waiting for
    // IsLoading to turn false would succeed before the fight had even been asked for.
    ASSERT_TRUE(harness.StepUntil([this] { return fightBuilds == 1 && !overlay->IsLoading(); }, 300));
    EXPECT_EQ(holder->fightMode, FightMode::Tutorial);
    EXPECT_EQ(hub->idPlayerChoose, 6);
    EXPECT_EQ(hub->idNpcChoose, 72);
    EXPECT_EQ(hub->indexMap, 0) << "the tutorial fight takes the first background";
    EXPECT_EQ(Alpha(), 0);
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), LoadingScene::kGamePlay);
}

TEST_F(BootTest, ALaterOverlayRemovesItself) {
    Boot(true, true);
    harness.Step(30);
    const auto overlays = engine::FindObjectsOfType<LoadingScene>(true);
    // The survivor is compared with the registered overlay and not with the fixture's pointer, so
    // the test does not depend on which of the two finishes first.
    ASSERT_EQ(overlays.size(), 1u) << "the second overlay to complete its first switch is removed";
    EXPECT_EQ(overlays.front(), ObjectPooling::LoadingScene.get());

    // Once a hub runs, a new overlay registers only into an empty slot.
    const engine::Ref<engine::GameObject> extra = CreateOverlay()->gameObject;
    // The object is held through a Ref because that reads as false once the object is destroyed,
    // while a raw pointer could not be tested.
    harness.Step();
    EXPECT_EQ(engine::FindObjectsOfType<LoadingScene>(true).size(), 1u);
    EXPECT_FALSE(extra);
}

TEST_F(BootTest, WithAHubRunningAnOverlayFillsAnEmptySlotAtOnce) {
    Boot(true);
    engine::Destroy(overlay->gameObject);
    harness.Step();
    ASSERT_FALSE(ObjectPooling::LoadingScene);
    // No frame runs between this call and the next check, so the registration has to happen while
    // the overlay wakes inside CreateOverlay.
    LoadingScene* next = CreateOverlay();
    EXPECT_EQ(ObjectPooling::LoadingScene.get(), next);
    EXPECT_TRUE(next->isFirstStartLoadingGame);
    harness.Step(60);
    EXPECT_FALSE(next->IsLoading()) << "no boot wait, no switch of its own";
}

}  // namespace
}  // namespace loadingtest
