#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/ObjectPooling.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/net/Network.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiDriver.h"
#include "flow/SoundManager.h"
#include "flow/home/HomeScreenBuilder.h"
#include "flow/home/MainMenuCanvas.h"
#include "flow/home/PanelBase.h"
#include "flow/home/SelectModeController.h"
#include "flow/home/SelectModeUI.h"
#include "flow/loading/ManagerFightMode.h"
#include "modes/tournament/TouramentController.h"
#include "services/AdsController.h"
#include "tests/flow/DailyClaimed.h"
#include "tests/flow/KeptObjects.h"
#include "tests/services/AdsRecords.h"
#include "tests/support/EngineHarness.h"

namespace hometest {

// Takes the place of the screens that other work builds (fighter selection, versus,
// collection): it counts its openings.
class CountingPanel : public PanelBase {
public:
    int opened = 0;
    void FirstOpenPanel() override { ++opened; }
};

inline bool Shown(const PanelBase* panel) {
    return panel && panel->cgThis && panel->cgThis->alpha == 1 && panel->cgThis->blocksRaycasts;
}

// The data hub, the match-kind holder, the ads controller and the sound manager live in a
// first scene that is kept; "HomeScene" is then built on top of them, with three counting
// panels wired where the lead wires the fighter selection, versus and collection screens.
class HomeTest : public ::testing::Test {
protected:
    enginetest::EngineHarness harness{5};
    ObjectPooling* hub = nullptr;
    ManagerFightMode* match = nullptr;
    AdsController* ads = nullptr;
    SoundManager* sound = nullptr;
    MainMenuCanvas* home = nullptr;
    CountingPanel* chooser = nullptr;
    CountingPanel* versus = nullptr;
    CountingPanel* collection = nullptr;

    HomeTest() : HomeTest([] {}) {}
    // setClock sets the device's clock once the engine is reset, before the day's login reward
    // is claimed.
    explicit HomeTest(const std::function<void()>& setClock) {
        setClock();
        engine::PlayerPrefs::UseMemory();
        engine::CredentialStore::UseMemory();
        engine::Network::SetReachable(true);
        // The ads service answers on fixed frames and never fills an interstitial, so each step
        // goes straight on to its destination.
        adstest::NoInterstitials();
        const flowtest::KeptObjects kept = flowtest::BuildKeptObjects(harness, 2);
        hub = kept.hub;
        match = kept.match;
        ads = kept.ads;
        sound = kept.sound;
        harness.Step();
        flowtest::ClaimTodaysDailyReward(*hub);
        ObjectPooling::ManagerFightMode = match;
        engine::SceneManager::Register("HomeScene", [this] { BuildHome(); });
    }

    // Loads the home scene and runs its first frame.
    void OpenHome() {
        harness.LoadScene("HomeScene");
        harness.Step();
        ASSERT_EQ(ObjectPooling::MainMenu.get(), home);
    }
    // The same with no mode to reopen from the last case of a table.
    void OpenFreshHome() {
        match->fightMode = FightMode::None;
        OpenHome();
    }

    SelectModeUI* modes() const { return home->panelSelectMode; }
    SelectModeController* classic() const {
        return engine::UiDriver::Find("SelectModeController")->GetComponent<SelectModeController>();
    }
    template <class T>
    T* Panel(const std::string& path) const {
        engine::GameObject* object = engine::UiDriver::Find(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
    size_t StackSize() const { return home->stackCanvasGroup.size(); }
    static bool ObjectShown(const engine::GameObject* object) { return object && object->activeSelf(); }

private:
    CountingPanel* NewCountingPanel(engine::Transform* canvas, const std::string& name, const std::string& title) {
        engine::GameObject* object = engine::GameObject::Create(name, canvas);
        auto* group = object->AddComponent<engine::CanvasGroup>();
        group->alpha = 0;
        group->blocksRaycasts = false;
        auto* panel = object->AddComponent<CountingPanel>();
        panel->strTitle = title;
        return panel;
    }

    void BuildHome() {
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        home = BuildHomeScreen(canvas->transform);
        chooser = NewCountingPanel(canvas->transform, "ChooseFighter", "CHOOSEFIGHTER");
        versus = NewCountingPanel(canvas->transform, "VersusScreen", "VERSUS");
        collection = NewCountingPanel(canvas->transform, "Collection", "COLLECTION");
        home->chooseFightCharacterPanel = chooser;
        home->touramentController->chooseFightCharacter = chooser;
        home->collectionController = collection;
        home->panelSelectMode->chooseFightCharacterPanel = chooser;
        home->panelSelectMode->versusModeController = versus;
        SelectModeController* modeController = classic();
        modeController->chooseFightCharacterPanel = chooser;
        modeController->versusModeController = versus;
    }
};

}  // namespace hometest
