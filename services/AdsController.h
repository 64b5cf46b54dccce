#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/records/TypeAds.h"
#include "core/records/TypeInterstitial.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/json/DateTime.h"
#include "engine/sdk/FullScreenAd.h"
#include "online/account/Popup_NoInternet.h"
#include "services/AdRecord.h"

class PanelBase;
class PopupRate;
namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

// The one component between the game and the ads service. It shows an interstitial on the
// way between screens (paced by remote configuration) and then carries the player on to the
// destination; it shows a rewarded ad for a TypeAds kind and, once the reward is earned,
// calls that kind's consumer one frame later; it reports every paid impression to analytics
// and attribution, and counts the results after which the rating prompt opens.
//
// One rewarded ad at a time: while one is showing or awaited, another request is refused
// (logged, and its consumer gets the kind's not-shown outcome), so the ad object in use is
// never replaced and its reward always goes to the kind that asked for it. The first
// controller registers in the hub and serves both scenes; a later one removes itself.
class AdsController : public engine::Component {
public:
    // How long a rewarded ad that is not loaded yet is waited for, counted in fixed steps,
    // one step per frame.
    static constexpr int64_t kRewardedWaitMicros = 3'000'000;
    // The counts of results after which the rating popup opens.
    static constexpr int kRateCounts[] = {5, 15, 25, 35, 45, 55};

    std::shared_ptr<engine::InterstitialAd> interstitial;
    std::shared_ptr<engine::RewardedAd> rewardedAd;

    // The controller's own overlay and popups (children of its object, see AddTo).
    engine::CanvasGroup* cgLoadingAds = nullptr;
    engine::CanvasGroup* cgNotAvailableLoadedAds = nullptr;
    PopupRate* popupRate = nullptr;
    // The no-internet popup on the controller's own object, for both scenes.
    engine::Ref<Popup_NoInternet> cgNoInternet;

    TypeAds currentTypeAds = TypeAds::None;
    TypeInterstitial currentInterstitial = TypeInterstitial::NewGame;
    bool isBinding = false;            // the ads service has started
    std::string m_interId;             // settings "adUnitInterstitial"
    std::string m_videoId;             // settings "adUnitRewarded"
    engine::DateTime dateTimeShowAds;  // the last interstitial, or the controller's start
    bool isRewardAdsShowing = false;   // a tripling reward was just granted

    // Every ad asked for in this run, in order.
    std::vector<AdRecord> adRecords;

    // Adds a controller to the object with its loading overlay, ad-not-available popup
    // and rating popup as children.
    static AdsController* AddTo(engine::GameObject* host);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShowInterstitial(TypeInterstitial destination);
    // requester: the screen to credit, for kinds delivered to the screen that asked
    // (WatchAdsUnlock); null for the others.
    void ShowRewardedAd(TypeAds kind, engine::Component* requester = nullptr);
    void ShowRateUs();
    // The ad-not-available popup's button.
    void ClosePanel();
    void RequestInterAgain();
    // Logs "Error. Check internet connection!" when offline.
    bool HasInternet() const;
    // Passing restarts the pacing clock.
    bool CheckTimeShowAds();

    // For callers that may run without a controller (tests of one screen): an interstitial
    // still reaches its destination; a rewarded request is logged.
    static void RequestInterstitial(TypeInterstitial destination);
    static void RequestRewardedAd(TypeAds kind, engine::Component* requester = nullptr);

private:
    // The rewarded ad on screen: its kind, whom it credits, whether its reward was earned.
    struct RewardedShow {
        TypeAds kind = TypeAds::None;
        engine::Ref<engine::Component> requester;
        size_t record = 0;
        bool earned = false;
    };

    bool RewardedBusy() const { return showing_.has_value() || waiting_; }
    size_t Record(AdRecord record);
    void StartSdk();
    void OnSdkStarted(const engine::AdapterStatusMap& statuses);
    void RequestNewInterstitial();
    void CreateAndLoadRewardedAd();
    void ShowLoadedRewarded(TypeAds kind, engine::Ref<engine::Component> requester, size_t record);
    engine::Routine WaitLoadingRewardAds(TypeAds kind, engine::Ref<engine::Component> requester, size_t record);
    engine::Routine IeWaitResultVideo(TypeAds kind, engine::Ref<engine::Component> requester);
    void NotShown(TypeAds kind, size_t record, AdRecord::Outcome outcome);

    void OnInterstitialClosed();
    void OnInterstitialFailedToShow(const engine::AdError& error);
    void OnRewardEarned();
    void OnRewardedClosed();
    void OnRewardedFailedToShow(const engine::AdError& error);
    void OnPaid(const engine::AdValue& value, const std::string& network);

    static void GoOn(TypeInterstitial destination, bool afterAd);

    std::optional<RewardedShow> showing_;
    bool waiting_ = false;
    std::optional<size_t> interstitialRecord_;
};
