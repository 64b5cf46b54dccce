#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/ObjectPooling.h"
#include "economy/currency/CoinGemController.h"
#include "economy/customhero/CustomHeroPanel.h"
#include "economy/gift/PanelGift.h"
#include "economy/popups/PopupRate.h"
#include "economy/reward/PopupReward.h"
#include "economy/reward/PopupRewardLayout.h"
#include "economy/shop/PanelBuyTicket.h"
#include "economy/shop/ShopUIController.h"
#include "economy/spin/SpinController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/net/Network.h"
#include "engine/os/OS.h"
#include "engine/sdk/Services.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "fight/PowerBoostController.h"
#include "fight/PowerBoostUI.h"
#include "flow/GameManager.h"
#include "flow/home/MainMenuCanvas.h"
#include "flow/home/PanelBase.h"
#include "flow/loading/LoadingScene.h"
#include "flow/loading/ManagerFightMode.h"
#include "modes/pvp/WinLosePVP.h"
#include "modes/story/WinLoseStory.h"
#include "modes/survival/WinLoseSurvivalController.h"
#include "modes/tournament/PopupRewardTourament.h"
#include "modes/tournament/WinLoseTourament.h"
#include "modes/versus/WinLoseVersusController.h"
#include "services/AdsController.h"
#include "services/AnalyticsLogEvent.h"
#include "services/GameRemoteConfig.h"
#include "tests/services/AdsRecords.h"
#include "tests/support/EngineHarness.h"

namespace adstest {

// 2027-01-15 08:00:00 UTC, where the device's clock stands until a test moves it.
constexpr int64_t kClockStart = 1'799'999'200'000'000;
// The gold of the doubling offer the reward popup holds open, so a watched video shows.
constexpr float kOfferedGold = 100;

inline void SetClock(double secondsAfterStart) {
    engine::OS::SetFixedClock(kClockStart + static_cast<int64_t>(secondsAfterStart * 1e6));
}

// How the remote-configuration service answers: never (the services are unavailable, so
// the values stay unapplied) or with these server values, applied soon after the start.
struct Remote {
    bool applied = false;
    std::map<std::string, engine::ConfigValue> server;
};

// The game's ads controller with everything it talks to: the hub (its records set by hand),
// the match-kind holder, remote configuration, analytics, the loading overlay, and every
// consumer of a rewarded ad that exists outside the selection screens, each as the game
// registers it. The ads service answers on fixed frames: a load, a show and the start-up
// each take one frame unless a test steers them before Build.
// The story result as the ads controller reaches it, keeping the calls it gets instead of
// acting on them (its own tests show what they do).
class RecordingStoryResult : public WinLoseStory {
public:
    std::vector<std::string> calls;
    void WatchAdsRewapwnHp() override { calls.push_back("WatchAdsRewapwnHp"); }
    void WatchAdsIncreaseResource() override { calls.push_back("WatchAdsIncreaseResource"); }
    void ClickNothank() override { calls.push_back("ClickNothank"); }
};

// The versus result as the ads controller reaches it, keeping the calls it gets instead of
// acting on them (its own tests show what they do).
// The PVP result as the ads controller reaches it, keeping its calls (the PVP tests show
// what they do).
class RecordingPvpResult : public WinLosePVP {
public:
    std::vector<std::string> calls;
    void Awake() override { GameManager::WinLosePVP = this; }
    void WatchAdsIncreaseResource() override { calls.push_back("WatchAdsIncreaseResource"); }
    void ClickClaim() override { calls.push_back("ClickClaim"); }
};

class RecordingVersusResult : public WinLoseVersusController {
public:
    std::vector<std::string> calls;
    void WatchAdsRewapwnHp() override { calls.push_back("WatchAdsRewapwnHp"); }
    void WatchAdsIncreaseResource() override { calls.push_back("WatchAdsIncreaseResource"); }
    void ClickClaim() override { calls.push_back("ClickClaim"); }
};

// The tournament's result screen and reward popup as the ads controller reaches them,
// keeping their calls (the tournament's tests show what they do).
class RecordingTourResult : public WinLoseTourament {
public:
    std::vector<std::string> calls;
    void Awake() override { GameManager::WinLoseTourament = this; }
    void WatchAdsRewapwnHp() override { calls.push_back("WatchAdsRewapwnHp"); }
};

class RecordingTourReward : public PopupRewardTourament {
public:
    std::vector<std::string> calls;
    void WatchAdsGetResource() override { calls.push_back("WatchAdsGetResource"); }
};

inline const std::vector<std::string>& TourResultCalls() {
    return static_cast<RecordingTourResult*>(GameManager::WinLoseTourament.get())->calls;
}

inline const std::vector<std::string>& TourRewardCalls() {
    return static_cast<RecordingTourReward*>(PopupRewardTourament::THIS.get())->calls;
}

// The lucky spin as the ads controller reaches it, keeping its calls (its own tests show
// what they do).
class RecordingSpin : public SpinController {
public:
    std::vector<std::string> calls;
    void RewardWatchVideoToSpin() override { calls.push_back("RewardWatchVideoToSpin"); }
    void CloseAdNotComplete() override { calls.push_back("CloseAdNotComplete"); }
};

inline const std::vector<std::string>& SpinCalls(const MainMenuCanvas* home) {
    return static_cast<const RecordingSpin*>(home->spinController)->calls;
}

// The custom hero panel and the gift panel as the ads controller reaches them, keeping the
// calls they get (their own tests show what the calls do).
class RecordingCustomHeroPanel : public CustomHeroPanel {
public:
    std::vector<std::string> calls;
    void WatchedAdsUnlock() override { calls.push_back("WatchedAdsUnlock"); }
};

class RecordingPanelGift : public PanelGift {
public:
    std::vector<std::string> calls;
    void RewardGift() override { calls.push_back("RewardGift"); }
    void RewardAdsGolds() override { calls.push_back("RewardAdsGolds"); }
    void RewardAdsGems() override { calls.push_back("RewardAdsGems"); }
};

// The survival result as the ads controller reaches it, keeping the calls it gets (its own
// tests show what they do).
class RecordingSurvivalResult : public WinLoseSurvivalController {
public:
    std::vector<std::string> calls;
    void WatchAdsIncreaseResource() override { calls.push_back("WatchAdsIncreaseResource"); }
};

inline const std::vector<std::string>& SurvivalResultCalls() {
    return static_cast<RecordingSurvivalResult*>(GameManager::WinLoseSurvival.get())->calls;
}

inline const std::vector<std::string>& StoryResultCalls() {
    return static_cast<RecordingStoryResult*>(GameManager::WinLoseStory.get())->calls;
}

inline const std::vector<std::string>& VersusResultCalls() {
    return static_cast<RecordingVersusResult*>(GameManager::WinLoseVersus.get())->calls;
}

class AdsScene {
public:
    enginetest::EngineHarness harness{3};
    enginetest::LogCapture log;
    ObjectPooling* hub = nullptr;
    ManagerFightMode* holder = nullptr;
    GameRemoteConfig* remote = nullptr;
    AnalyticsLogEvent* analytics = nullptr;
    AdsController* ads = nullptr;
    LoadingScene* overlay = nullptr;
    Popup_NoInternet* noInternet = nullptr;  // the controller's own
    PowerBoostController* boost = nullptr;
    CoinGemController* coins = nullptr;
    PopupReward* popupReward = nullptr;
    MainMenuCanvas* home = nullptr;

    AdsScene() {
        engine::PlayerPrefs::UseMemory();
        engine::CredentialStore::UseMemory();
        engine::Network::SetReachable(true);
        SetClock(0);
        FixedAdDelays(1);
        engine::Services::LocalRemoteConfig().SetTaskDelay({1, 1});
        engine::Services::LocalRemoteConfig().SetFetchDelay({1, 1});
        engine::SceneManager::Register("HomeScene", [] {});
        engine::SceneManager::Register("GamePlay", [] {});
    }

    static engine::LocalAdsService& Service() { return engine::Services::LocalAds(); }

    void Build(const Remote& values = {}, FightMode mode = FightMode::StoryMode) {
        auto& config = engine::Services::LocalRemoteConfig();
        if (values.applied) {
            config.SetServerValues(values.server);
        } else {
            config.SetDependencyStatus(engine::DependencyStatus::UnavailableOther);
        }
        harness.BuildScene("Boot", [this] {
            // The hub's records are set here rather than loaded.
            engine::GameObject* hubObject = engine::GameObject::Create("Hub");
            hubObject->SetActive(false);
            hub = hubObject->AddComponent<ObjectPooling>();
            ObjectPooling::THIS = hub;
            engine::SceneManager::DontDestroyOnLoad(hubObject);

            engine::GameObject* kept = engine::GameObject::Create("Services");
            holder = kept->AddComponent<ManagerFightMode>();
            remote = kept->AddComponent<GameRemoteConfig>();
            analytics = kept->AddComponent<AnalyticsLogEvent>();
            ads = AdsController::AddTo(kept);
            engine::SceneManager::DontDestroyOnLoad(kept);

            engine::GameObject* loading = engine::GameObject::Create("LoadingScene");
            loading->AddComponent<engine::CanvasGroup>();
            overlay = loading->AddComponent<LoadingScene>();

            boost = engine::GameObject::Create("PowerBoost")->AddComponent<PowerBoostController>();
            engine::GameObject::Create("PowerBoostUI")->AddComponent<PowerBoostUI>();
            coins = engine::GameObject::Create("CoinGem")->AddComponent<CoinGemController>();
            popupReward = BuildPopupReward(engine::GameObject::Create("Canvas")->transform);
            engine::GameObject::Create("PopupRewardTourament")->AddComponent<RecordingTourReward>();
            GameManager::WinLoseVersus =
                engine::GameObject::Create("WinLoseVersus")->AddComponent<RecordingVersusResult>();
            GameManager::WinLoseStory =
                engine::GameObject::Create("WinLoseStory")->AddComponent<RecordingStoryResult>();
            engine::GameObject::Create("WinLoseTourament")->AddComponent<RecordingTourResult>();
            engine::GameObject::Create("WinLosePVP")->AddComponent<RecordingPvpResult>();
            GameManager::WinLoseSurvival =
                engine::GameObject::Create("WinLoseSurvival")->AddComponent<RecordingSurvivalResult>();
            // The buff offer open between two survival rounds: the fury, which needs no fighter.
            hub->survivalData.listGetItemSkill = {{EnumItemSkill::TheFury, "SURVIVAL_SKILL_THE_FURY", ""}};
            BuildHome();
        });
        harness.Step();
        ObjectPooling::ManagerFightMode = holder;
        holder->fightMode = mode;
        analytics->InitializeAnalytics();
        if (values.applied) {
            ASSERT_TRUE(harness.StepUntil([this] { return log.Contains("Remote data loaded and ready"); }, 60));
        }
    }

    // The ads service has started and the first ads have answered their loads.
    void StartAds() {
        ASSERT_TRUE(harness.StepUntil([this] { return ads->isBinding; }, 600));
        harness.Step(2);
    }

    const AdRecord& LastRecord() const { return ads->adRecords.back(); }

    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        for (const auto& event : engine::Services::LocalAnalytics().events()) names.push_back(event.name);
        return names;
    }

    size_t Shows(engine::AdFormat format) const {
        size_t shows = 0;
        for (const auto& call : Service().calls()) {
            shows += call.kind == engine::LocalAdsService::AdCall::Kind::Show && call.format == format ? 1 : 0;
        }
        return shows;
    }

private:
    // The home screen's panels that take rewards, on an object that never wakes: only what
    // they are called with matters here.
    void BuildHome() {
        engine::GameObject* homeObject = engine::GameObject::Create("Home");
        homeObject->SetActive(false);
        home = homeObject->AddComponent<MainMenuCanvas>();
        home->spinController = Panel<RecordingSpin>(homeObject, "LuckySpinPanel");
        home->customHeroPanel = Panel<RecordingCustomHeroPanel>(homeObject, "CustomHeroPanel");
        home->panelBuyTicket = Panel<PanelBuyTicket>(homeObject, "PanelBuyTicket");
        ShopUIController::THIS = Panel<ShopUIController>(homeObject, "ShopPanel");
        PanelGift::THIS = Panel<RecordingPanelGift>(homeObject, "PanelGift");
        noInternet = ads->cgNoInternet.get();
        ObjectPooling::MainMenu = home;
        popupReward->OpenPopup({RewardElement(RewardType::Gold, static_cast<int>(adstest::kOfferedGold))},
                               TypeRewardPopup::RewardX2, false);
    }

    template <class T>
    static T* Panel(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* object = engine::GameObject::Create(name, parent->transform);
        object->AddComponent<engine::CanvasGroup>()->SetShown(false);
        return object->AddComponent<T>();
    }
};

class AdsTest : public ::testing::Test, public AdsScene {};

}  // namespace adstest
