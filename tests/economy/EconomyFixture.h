#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ObjectPooling.h"
#include "economy/currency/CoinGemController.h"
#include "economy/popups/PopupNotEnoughMoney.h"
#include "economy/popups/PopupRate.h"
#include "economy/popups/PopupUnlockCharacter.h"
#include "economy/reward/PopupReward.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/net/Network.h"
#include "engine/sdk/Services.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiDriver.h"
#include "flow/SoundManager.h"
#include "flow/home/HomeScreenBuilder.h"
#include "flow/home/MainMenuCanvas.h"
#include "flow/loading/ManagerFightMode.h"
#include "flow/selection/SelectionPanelsBuilder.h"
#include "services/AdsController.h"
#include "services/AnalyticsLogEvent.h"
#include "tests/flow/KeptObjects.h"
#include "tests/services/AdsRecords.h"
#include "tests/support/EngineHarness.h"

namespace economytest {

// The kept objects of a run (the hub loaded from the store, the match-kind holder, the ads
// controller with its rating popup, analytics, the sound manager) and a home scene with the
// home screen, its top-bar counters and reward popup, and the fighter screens with their
// shared unlock and not-enough popups. Rewarded videos fill and are watched to the end on
// fixed frames; interstitials never fill.
class EconomyTest : public ::testing::Test {
protected:
    enginetest::EngineHarness harness{11};
    ObjectPooling* hub = nullptr;
    ManagerFightMode* match = nullptr;
    AdsController* ads = nullptr;
    AnalyticsLogEvent* analytics = nullptr;
    MainMenuCanvas* home = nullptr;
    SelectionPanels panels;

    EconomyTest() {
        engine::PlayerPrefs::UseMemory();
        engine::CredentialStore::UseMemory();
        engine::Network::SetReachable(true);
        adstest::NoInterstitials();
        const flowtest::KeptObjects kept = flowtest::BuildKeptObjects(
            harness, 2, [this](engine::GameObject* object) { analytics = object->AddComponent<AnalyticsLogEvent>(); });
        hub = kept.hub;
        match = kept.match;
        ads = kept.ads;
        harness.Step();
        ObjectPooling::ManagerFightMode = match;
        ObjectPooling::AnalyticsLogEvent = analytics;
        analytics->analyticsInitialized = true;
        engine::SceneManager::Register("HomeScene", [this] {
            engine::GameObject* canvas = engine::GameObject::Create("Canvas");
            home = BuildHomeScreen(canvas->transform);
            panels = BuildSelectionPanels(canvas->transform, home->panelGift);
        });
    }

    void OpenHome() {
        harness.LoadScene("HomeScene");
        harness.Step();
        ASSERT_EQ(ObjectPooling::MainMenu.get(), home);
        ASSERT_TRUE(harness.StepUntil([this] { return ads->isBinding; }, 600));
    }

    CoinGemController* counters() const { return CoinGemController::THIS.get(); }
    PopupReward* rewardPopup() const { return ObjectPooling::PopupReward.get(); }
    PopupUnlockCharacter* celebration() const { return panels.collections->m_PopupUnlockCharacter; }
    PopupNotEnoughMoney* notEnough() const { return panels.collections->m_PopupNotEnoughMoney; }

    // The analytics events logged so far, by name.
    static std::vector<std::string> Events() {
        std::vector<std::string> names;
        for (const auto& event : engine::Services::LocalAnalytics().events()) names.push_back(event.name);
        return names;
    }

    // Steps until both counters have stopped rolling.
    bool RollsEnd(int frames = 600) {
        return harness.StepUntil([this] { return !counters()->coroutine_Golds && !counters()->coroutine_Gems; },
                                 frames);
    }

    // The saved player record, read back as a run after a kill would read it.
    ::UserEmpty StoredPlayer() {
        engine::PlayerPrefs::SimulateCrash();
        hub->LoadUserEmpty();
        return hub->UserEmpty;
    }

    static bool Shown(const PanelBase* panel) { return panel->cgThis->alpha == 1 && panel->cgThis->blocksRaycasts; }
};

}  // namespace economytest
