#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/ObjectPooling.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Text.h"
#include "fight/PowerBoostController.h"
#include "flow/loading/LoadingScene.h"
#include "flow/loading/ManagerFightMode.h"
#include "flow/loading/PickSlot.h"
#include "tests/support/EngineHarness.h"

namespace loadingtest {

inline ElementDataCharacter Fighter(int id, UnlockType unlock, int normalForm = -1) {
    ElementDataCharacter record;
    record.name = static_cast<CharacterID>(id);
    record.normalFormName = static_cast<CharacterID>(normalForm < 0 ? id : normalForm);
    record.unlockType = unlock;
    return record;
}

constexpr UnlockType kOwned = UnlockType::None;
constexpr UnlockType kLocked = UnlockType::UnlockCoin;

// The overlay as the boot scene builds it: an opacity group on its object, the tip's text
// and term on one child, the progress bar on another. Built inactive so that its fields are
// set before it wakes.
inline LoadingScene* CreateOverlay() {
    engine::GameObject* object = engine::GameObject::Create("LoadingScene");
    object->SetActive(false);
    object->AddComponent<engine::CanvasGroup>();
    engine::GameObject* tip = engine::GameObject::Create("Tip", object->transform);
    auto* text = tip->AddComponent<engine::Text>();
    auto* term = tip->AddComponent<engine::Localize>();
    auto* bar = engine::GameObject::Create("Progress", object->transform)->AddComponent<engine::Image>();
    auto* overlay = object->AddComponent<LoadingScene>();
    overlay->txtTip = text;
    overlay->lcTip = term;
    overlay->sliderProgress = bar;
    object->SetActive(true);
    return overlay;
}

// A boot scene with the overlay, the data hub (on the game's real assets) and its match-kind
// holder, and the boost holder; stand-in "HomeScene" and "GamePlay" scenes that count their
// builds.
class LoadingTest : public ::testing::Test {
protected:
    enginetest::EngineHarness harness{5};
    LoadingScene* overlay = nullptr;
    ObjectPooling* hub = nullptr;
    ManagerFightMode* holder = nullptr;
    PowerBoostController* boost = nullptr;
    int homeBuilds = 0;
    int fightBuilds = 0;

    LoadingTest() {
        engine::PlayerPrefs::UseMemory();
        engine::CredentialStore::UseMemory();
        engine::SceneManager::Register("HomeScene", [this] {
            ++homeBuilds;
            engine::GameObject::Create("Home");
        });
        engine::SceneManager::Register("GamePlay", [this] {
            ++fightBuilds;
            engine::GameObject::Create("Fight");
        });
        // The tutorial start warms these up; the stand-in fight builds no fighter.
        for (const char* key : {"Player/2", "Player/6"})
            engine::Assets::RegisterTemplate(key, [](engine::GameObject&) {});
    }
    ~LoadingTest() override { engine::SceneManager::ForgetScenes(); }

    // Boots and steps until the first switch has completed. tutorialDone stores "Tutorial"
    // right after the hub's first run, which clears the store.
    void Boot(bool tutorialDone = true, bool secondOverlay = false) {
        harness.BuildScene("Boot", [this, secondOverlay] {
            overlay = CreateOverlay();
            if (secondOverlay) CreateOverlay();
            engine::GameObject* hubObject = engine::GameObject::Create("ObjectPooling");
            hub = hubObject->AddComponent<ObjectPooling>();
            holder = hubObject->AddComponent<ManagerFightMode>();
            boost = engine::GameObject::Create("PowerBoost")->AddComponent<PowerBoostController>();
        });
        if (tutorialDone) engine::PlayerPrefs::SetInt(LoadingScene::kTutorialKey, 1);
        ASSERT_TRUE(
            harness.StepUntil([] { return ObjectPooling::LoadingScene && !ObjectPooling::LoadingScene->IsLoading(); }));
    }

    // Ids 0 to 7 and 12 (a transforming fighter whose normal form is 11) and 72; owned:
    // the random entry, the custom hero, 2, 5 and 12.
    void UseSmallRoster() {
        hub->listElementDataCharacter = {Fighter(0, kOwned),      Fighter(1, kOwned),  Fighter(2, kOwned),
                                         Fighter(3, kLocked),     Fighter(5, kOwned),  Fighter(6, kLocked),
                                         Fighter(12, kOwned, 11), Fighter(72, kLocked)};
        hub->storyData.maxIndexOpen = 0;
        hub->UserEmpty.indexClass = 2;
    }

    void SetOwned(int id, bool owned) { hub->GetDataCollectElementById(id)->unlockType = owned ? kOwned : kLocked; }

    // Runs one switch to its end.
    void Switch(const std::string& scene, FightMode mode = FightMode::StoryMode) {
        holder->fightMode = mode;
        overlay->LoadNewScene(scene);
        ASSERT_TRUE(overlay->IsLoading());
        ASSERT_TRUE(harness.StepUntil([this] { return !overlay->IsLoading(); }));
    }

    float Alpha() const { return overlay->cgThis->alpha; }
};

}  // namespace loadingtest
