/*
 * Loads interstitial and rewarded ads ahead of time, shows them on request and passes the result
 * to whatever was waiting. An interstitial request ends in GoOn whether the ad closed, failed to
 * show or was skipped. A rewarded request shows a loaded ad at once or waits for one in a
 * coroutine; an earned reward goes to RewardedAdConsumers::Grant, while a refused, offline,
 * timed-out or failed one goes to NotShown. Each request that reaches the controller adds an
 * AdRecord, and its index is kept so that later events can fill in the outcome.
 */
#include "services/AdsController.h"

#include <algorithm>
#include <cmath>

#include "core/ObjectPooling.h"
#include "economy/popups/PopupLayouts.h"
#include "economy/popups/PopupRate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/os/OS.h"
#include "engine/sdk/Services.h"
#include "engine/settings/Settings.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Shown.h"
#include "flow/home/MainMenuCanvas.h"
#include "flow/loading/LoadingScene.h"
#include "online/account/Popup_NoInternet.h"
#include "services/AdKindNames.h"
#include "services/AnalyticsEvents.h"
#include "services/AnalyticsLogEvent.h"
#include "services/GameRemoteConfig.h"
#include "services/RewardedAdConsumers.h"

namespace {

using Outcome = AdRecord::Outcome;

engine::AdRequest GameRequest() { return {{"game"}, {{"color_bg", "9B30FF"}}}; }

std::string KindName(TypeAds kind) { return std::string(engine::EnumNames<TypeAds>::Name(kind)); }

engine::CanvasGroup* HiddenGroup(engine::GameObject* host, const std::string& name) {
    engine::GameObject* object = engine::GameObject::Create(name, host->transform);
    auto* group = object->AddComponent<engine::CanvasGroup>();
    group->SetShown(false);
    return group;
}

}  // namespace

AdsController* AdsController::AddTo(engine::GameObject* host) {
    auto* ads = host->AddComponent<AdsController>();
    ads->cgLoadingAds = HiddenGroup(host, "LoadingAds");
    ads->cgNotAvailableLoadedAds = HiddenGroup(host, "NotAvailableLoadedAds");
    engine::GameObject* close = engine::GameObject::Create("ClosePanel", ads->cgNotAvailableLoadedAds->transform);
    // The listener holds a plain pointer; the button sits below the same host that carries the
    // controller.
    close->AddComponent<engine::Button>()->onClick.AddListener([ads] { ads->ClosePanel(); });
    ads->popupRate = BuildPopupRate(host);
    ads->cgNoInternet = Popup_NoInternet::AddTo(host);
    return ads;
}

// The unit ids must be read before the ads service starts, because OnSdkStarted creates both ads
// with them.
void AdsController::Awake() {
    m_interId = engine::Settings::GetString("adUnitInterstitial");
    m_videoId = engine::Settings::GetString("adUnitRewarded");
}

void AdsController::Start() {
    if (ObjectPooling::AdsController && ObjectPooling::AdsController.get() != this) {
        // The registered controller has started the ads service already.
        engine::Destroy(gameObject);
        // Leaving here keeps the duplicate from replacing the registered controller or starting
        // the service a second time.
        return;
    }
    ObjectPooling::AdsController = this;
    // The pacing clock starts now, so with pacing on the first interstitial also has to wait out
    // adsDisplayTime.
    dateTimeShowAds = engine::OS::Now();
    StartSdk();
}

void AdsController::OnDestroy() {
    // Either ad can be null here, as in a duplicate that Start removed or when the service never
    // reported back.
    if (interstitial) interstitial->Destroy();
    if (rewardedAd) rewardedAd->Destroy();
}

void AdsController::StartSdk() {
    engine::AdsService& service = engine::Services::Ads();
    service.SetAppPauseOnBackground(true);
    // The service may answer after this controller is gone, so the callback holds a Ref and does
    // nothing when it yields null.
    engine::Ref<AdsController> self(this);
    service.Initialize([self](const engine::AdapterStatusMap& statuses) {
        if (AdsController* ads = self.get()) ads->OnSdkStarted(statuses);
    });
    service.SetRequestConfiguration({{engine::Settings::GetString("adTestDeviceId")}});
}

// An adapter that is not ready is only logged; both ads are requested all the same.
void AdsController::OnSdkStarted(const engine::AdapterStatusMap& statuses) {
    for (const auto& [name, status] : statuses) {
        engine::Log::Info("Adapter: " + name +
                          (status.state == engine::AdapterState::Ready ? " is initialized." : " not ready."));
    }
    isBinding = true;
    CreateAndLoadRewardedAd();
    RequestNewInterstitial();
}

// Returns an index and not a reference, because a later push_back may move the records; the index
// stays right as long as records are only appended.
size_t AdsController::Record(AdRecord record) {
    adRecords.push_back(record);
    return adRecords.size() - 1;
}

// ---- Interstitials ----

void AdsController::RequestNewInterstitial() {
    if (interstitial) interstitial->Destroy();
    interstitial = engine::Services::Ads().CreateInterstitial(m_interId);
    engine::Ref<AdsController> self(this);
    engine::InterstitialAd& ad = *interstitial;
    ad.onAdLoaded = [] { engine::Log::Info("HandleInterstitialLoaded event received"); };
    ad.onAdOpening = [] { engine::Log::Info("HandleInterstitialOpened event received"); };
    ad.onAdClosed = [self] {
        if (AdsController* ads = self.get()) ads->OnInterstitialClosed();
    };
    ad.onAdFailedToShow = [self](const engine::AdError& error) {
        if (AdsController* ads = self.get()) ads->OnInterstitialFailedToShow(error);
    };
    // The impression is the interstitial's own, so is the network that filled it.
    std::weak_ptr<engine::InterstitialAd> shown = interstitial;
    // The ad owns this handler, so a shared pointer to the ad captured in it would keep the ad
    // alive for good; the weak one does not. If the ad is gone by then, the network name is empty.
    ad.onPaidEvent = [self, shown](const engine::AdValue& value) {
        AdsController* ads = self.get();
        const auto filled = shown.lock();
        if (ads) ads->OnPaid(value, filled ? filled->ResponseAdapterName() : std::string());
    };
    // Loading comes after the handlers are set, so that no event of the load is missed.
    ad.Load(GameRequest());
}

// Does nothing until the service has started, since OnSdkStarted makes the first request itself.
void AdsController::RequestInterAgain() {
    if (isBinding) RequestNewInterstitial();
}

void AdsController::ShowInterstitial(TypeInterstitial destination) {
    // The close and failure events do not say where the player was heading, so the destination is
    // kept here for them.
    currentInterstitial = destination;
    const GameRemoteConfig* remote = ObjectPooling::RemoteConfig.get();
    // With this remote setting on, the first interstitial after a granted RewardX3WinGame reward
    // is skipped. The flag is cleared by that skip, so the next request is judged as usual.
    if (remote && remote->isNotShowInterAfterCloseRewardAds && isRewardAdsShowing) {
        isRewardAdsShowing = false;
        Record({false, TypeAds::None, destination, Outcome::Skipped});
        GoOn(destination, false);
        return;
    }
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    // Without a data hub the player counts as not having removed ads.
    const bool removed = hub && hub->UserEmpty.removeAds;
    // The pacing test comes last: passing it restarts the pacing clock.
    if (!removed && HasInternet() && interstitial && interstitial->IsLoaded() && CheckTimeShowAds()) {
        if (AnalyticsLogEvent* analytics = ObjectPooling::AnalyticsLogEvent.get()) {
            analytics->LogEventWithString("INTERSTITIAL_ADS");
        }
        // Stored before Show, so that a close or failure event finds the record it has to settle.
        interstitialRecord_ = Record({false, TypeAds::None, destination, Outcome::Showing});
        interstitial->Show();
        return;
    }
    Record({false, TypeAds::None, destination, Outcome::Skipped});
    GoOn(destination, false);
}

// Tells whether enough time has passed since the last interstitial, and restarts the clock when it
// has. With adsDisplayTime at 30, a call after 29 seconds returns false and leaves the clock
// alone; one after 30 returns true and counts anew from now. Without a remote config, or with
// pacing off, it returns true and the clock is not touched.
bool AdsController::CheckTimeShowAds() {
    const GameRemoteConfig* remote = ObjectPooling::RemoteConfig.get();
    if (!remote || !remote->isShowAdsWithTime) return true;
    const engine::DateTime now = engine::OS::Now();
    if (now.SecondsSince(dateTimeShowAds) < remote->adsDisplayTime) return false;
    dateTimeShowAds = now;
    return true;
}

void AdsController::OnInterstitialClosed() {
    engine::Log::Info("HandleInterstitialClosed event received");
    if (interstitialRecord_) adRecords[*interstitialRecord_].outcome = Outcome::Watched;
    // Cleared once settled, so that a stray second event cannot rewrite the outcome.
    interstitialRecord_.reset();
    GoOn(currentInterstitial, true);
    RequestNewInterstitial();
}

// Without this the player would wait for a close that never comes.
void AdsController::OnInterstitialFailedToShow(const engine::AdError& error) {
    engine::Log::Warning("Interstitial failed to show: " + error.message + "; going on");
    if (interstitialRecord_) adRecords[*interstitialRecord_].outcome = Outcome::FailedToShow;
    interstitialRecord_.reset();
    GoOn(currentInterstitial, false);
    RequestNewInterstitial();
}

// Takes the player where the interstitial stood in the way: the quit panel for QuitGame, otherwise
// a scene. It reads only the objects registered in ObjectPooling and none of the controller's
// fields, which lets RequestInterstitial use it when no controller exists.
void AdsController::GoOn(TypeInterstitial destination, bool afterAd) {
    if (destination == TypeInterstitial::QuitGame) {
        MainMenuCanvas* home = ObjectPooling::MainMenu.get();
        if (!home || !home->panelQuitGame) {
            engine::Log::Error("Interstitial QuitGame: no home screen with a quit panel");
            return;
        }
        // After an ad the quit panel comes as a page in place of the one below.
        if (afterAd) {
            home->panelQuitGame->OpenPanel(0, true);
        } else {
            home->panelQuitGame->OpenPanel(1, true);
        }
        return;
    }
    LoadingScene* overlay = ObjectPooling::LoadingScene.get();
    if (!overlay) {
        engine::Log::Error("Interstitial: no loading overlay registered; staying here");
        return;
    }
    // NewGame goes to the fight; Claim, the one other destination left at this point, goes home.
    overlay->LoadNewScene(destination == TypeInterstitial::NewGame ? "GamePlay" : "HomeScene");
}

// ---- Rewarded ads ----

void AdsController::CreateAndLoadRewardedAd() {
    // An idle ad that is replaced is destroyed, so none of its events can reach the new one's kind.
    if (rewardedAd) rewardedAd->Destroy();
    rewardedAd = engine::Services::Ads().CreateRewarded(m_videoId);
    engine::Ref<AdsController> self(this);
    engine::RewardedAd& ad = *rewardedAd;
    ad.onAdLoaded = [] { engine::Log::Info("HandleRewardedAdLoaded event received"); };
    ad.onAdOpening = [] { engine::Log::Info("HandleRewardedAdOpening event received"); };
    ad.onAdFailedToShow = [self](const engine::AdError& error) {
        if (AdsController* ads = self.get()) ads->OnRewardedFailedToShow(error);
    };
    // The reward's own content is ignored: what is granted follows from the kind that was asked
    // for.
    ad.onUserEarnedReward = [self](const engine::Reward&) {
        if (AdsController* ads = self.get()) ads->OnRewardEarned();
    };
    ad.onAdClosed = [self] {
        if (AdsController* ads = self.get()) ads->OnRewardedClosed();
    };
    std::weak_ptr<engine::RewardedAd> shown = rewardedAd;
    ad.onPaidEvent = [self, shown](const engine::AdValue& value) {
        AdsController* ads = self.get();
        const auto filled = shown.lock();
        if (ads) ads->OnPaid(value, filled ? filled->ResponseAdapterName() : std::string());
    };
    ad.Load(GameRequest());
}

// Admits one rewarded request at a time. One that comes while another is showing or awaited still
// gets a record and its consumer is told, but currentTypeAds keeps the kind of the running
// request.
void AdsController::ShowRewardedAd(TypeAds kind, engine::Component* requester) {
    if (RewardedBusy()) {
        engine::Log::Warning("Rewarded ad " + KindName(kind) + " refused: the rewarded ad of " +
                             KindName(currentTypeAds) + " is still showing or awaited");
        NotShown(kind, Record({true, kind, TypeInterstitial::NewGame, Outcome::Showing}), Outcome::Refused);
        return;
    }
    currentTypeAds = kind;
    const size_t record = Record({true, kind, TypeInterstitial::NewGame, Outcome::Showing});
    // The requester may be destroyed during the wait or the ad; held as a Ref, it then reads as
    // null when the reward is granted.
    engine::Ref<engine::Component> credited(requester);
    if (rewardedAd && rewardedAd->IsLoaded()) {
        ShowLoadedRewarded(kind, credited, record);
    } else {
        StartCoroutine(WaitLoadingRewardAds(kind, credited, record));
    }
}

void AdsController::ShowLoadedRewarded(TypeAds kind, engine::Ref<engine::Component> requester, size_t record) {
    // Set before Show, because the reward, close and failure handlers all find their request
    // through showing_.
    showing_ = RewardedShow{kind, requester, record, false};
    rewardedAd->Show();
    if (AnalyticsLogEvent* analytics = ObjectPooling::AnalyticsLogEvent.get()) {
        analytics->LogEventWithString("REWARD_ADS_SHOW");
    }
}

// Loads a new rewarded ad and shows it as soon as it is ready, or gives up when the wait runs out.
// The arguments are taken by value because the coroutine outlives the call that starts it.
// waiting_ is cleared on each of its three ways out: offline, loaded and timed out.
engine::Routine AdsController::WaitLoadingRewardAds(TypeAds kind, engine::Ref<engine::Component> requester,
                                                    size_t record) {
    waiting_ = true;
    // Comes before the connection test, so the load is asked for even when the request then ends
    // as offline.
    CreateAndLoadRewardedAd();
    SetShown(cgLoadingAds, true);
    if (!HasInternet()) {
        waiting_ = false;
        NotShown(kind, record, Outcome::Offline);
        SetShown(cgLoadingAds, false);
        if (Popup_NoInternet* popup = cgNoInternet.get()) {
            popup->OpenPanel();
        } else {
            engine::Log::Error("Rewarded ad offline: no no-internet popup to open");
        }
        co_return;
    }
    // Whole microseconds of the fixed step, so 3.0 s at 0.02 s is exactly 150 frames.
    const auto step = [] { return std::llround(static_cast<double>(engine::Time::fixedDeltaTime()) * 1e6); };
    // One step is taken off in advance because the time test follows the first frame's wait. With
    // a wait of 3,000,000 and a step of 20,000, left is 2,980,000 at the first test and 0 at the
    // 150th, which ends the loop.
    int64_t left = kRewardedWaitMicros - step();
    for (;;) {
        co_await engine::NextFrame();
        // Tested before the time, so an ad that becomes ready on the last frame is still shown.
        if (rewardedAd && rewardedAd->IsLoaded()) {
            waiting_ = false;
            SetShown(cgLoadingAds, false);
            ShowLoadedRewarded(kind, requester, record);
            co_return;
        }
        if (left <= 0) break;
        left -= step();
    }
    waiting_ = false;
    SetShown(cgLoadingAds, false);
    // This panel stays up until the player closes it through ClosePanel.
    SetShown(cgNotAvailableLoadedAds, true);
    NotShown(kind, record, Outcome::NotAvailable);
}

// Settles a request whose ad was not shown: its record gets the outcome, and the consumer of its
// kind is told so that it can stop waiting.
void AdsController::NotShown(TypeAds kind, size_t record, AdRecord::Outcome outcome) {
    adRecords[record].outcome = outcome;
    RewardedAdConsumers::NotShown(kind);
}

void AdsController::OnRewardEarned() {
    if (!showing_) {
        engine::Log::Error("Rewarded ad: a reward was earned with no ad showing; nothing is granted");
        return;
    }
    // Marks the show as paid out, so that the close that follows leaves the Watched outcome in
    // place.
    showing_->earned = true;
    adRecords[showing_->record].outcome = Outcome::Watched;
    // Kind and requester are copied into the coroutine, because a close may clear showing_ before
    // the grant runs a frame later.
    StartCoroutine(IeWaitResultVideo(showing_->kind, showing_->requester));
}

engine::Routine AdsController::IeWaitResultVideo(TypeAds kind, engine::Ref<engine::Component> requester) {
    co_await engine::NextFrame();
    if (AnalyticsLogEvent* analytics = ObjectPooling::AnalyticsLogEvent.get()) {
        analytics->LogEventWithString("REWARD_ADS_COMPLETE");
    }
    // Remembered for ShowInterstitial, which can then skip the interstitial that would follow this
    // rewarded ad.
    if (kind == TypeAds::RewardX3WinGame) isRewardAdsShowing = true;
    RewardedAdConsumers::Grant(kind, requester.get());
    // A request that came meanwhile keeps its own kind.
    if (!waiting_ && (!showing_ || showing_->earned)) currentTypeAds = TypeAds::None;
}

void AdsController::OnRewardedClosed() {
    // Copied out before the reset, since the lines below still need the kind, the record and the
    // earned flag.
    const std::optional<RewardedShow> closed = showing_;
    showing_.reset();
    // Loaded again at once, so that the next request can find an ad ready and need not wait.
    CreateAndLoadRewardedAd();
    if (!closed) return;
    // The outcome is already Watched and IeWaitResultVideo does the granting, so nothing is left
    // to do.
    if (closed->earned) return;
    adRecords[closed->record].outcome = Outcome::ClosedEarly;
    // Closed before its reward: the consumer gets nothing, but the spin must not stay locked.
    if (closed->kind == TypeAds::FreeSpin) RewardedAdConsumers::NotShown(TypeAds::FreeSpin);
}

// Told like a video that did not come, so no consumer waits for an ad that will never close.
void AdsController::OnRewardedFailedToShow(const engine::AdError& error) {
    engine::Log::Warning("HandleRewardedAdFailedToShow event received with message: " + error.message);
    // With no show under way there is no record to settle and no consumer to tell.
    if (!showing_) return;
    const RewardedShow failed = *showing_;
    // Cleared before the consumers are told, so that the failed show no longer counts as running
    // when they react.
    showing_.reset();
    NotShown(failed.kind, failed.record, Outcome::FailedToShow);
}

// ---- Paid impressions, the rating prompt, the popups ----

void AdsController::OnPaid(const engine::AdValue& value, const std::string& network) {
    // The value comes in millionths of the currency unit: 12,500 becomes 0.0125.
    const double revenue = static_cast<double>(value.valueMicros) / 1'000'000.0;
    engine::AttributionService& attribution = engine::Services::Attribution();
    // Attribution gets two reports for an impression, a plain event and the revenue with its
    // currency; analytics gets its own when it is registered.
    attribution.TrackEvent({engine::Settings::GetString("attributionTokenPaidImpression"), std::nullopt, ""});
    engine::AdRevenue adRevenue;
    adRevenue.source = engine::Services::Ads().RevenueSourceName();
    adRevenue.revenue = revenue;
    adRevenue.currency = value.currencyCode;
    engine::Log::Info("Revenue ads:" + std::to_string(revenue));
    attribution.TrackAdRevenue(adRevenue);
    if (AnalyticsLogEvent* analytics = ObjectPooling::AnalyticsLogEvent.get()) {
        analytics->LogEvent(AnalyticsEvents::PaidAdImpression(value, network));
    }
}

// Counts the occasions on which the rating prompt could appear and opens it only at the counts
// listed in kRateCounts. Once the "RateUs" key exists, or while no fight mode manager is
// registered, the call neither counts nor prompts.
void AdsController::ShowRateUs() {
    if (engine::PlayerPrefs::HasKey("RateUs") || !ObjectPooling::ManagerFightMode) return;
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) {
        engine::Log::Error("Rating prompt: no data hub to count the result in");
        return;
    }
    const int count = ++hub->UserEmpty.numberShowRate;
    if (std::find(std::begin(kRateCounts), std::end(kRateCounts), count) == std::end(kRateCounts)) return;
    // Saved before the popup opens, so the count that triggered it is already stored while the
    // player decides.
    hub->SaveUserEmpty();
    if (popupRate) {
        popupRate->OpenPanel();
    } else {
        engine::Log::Error("Rating prompt: no rating popup");
    }
}

void AdsController::ClosePanel() { SetShown(cgNotAvailableLoadedAds, false); }

// Logs a warning on each failed check, so a caller need not report the missing connection itself.
bool AdsController::HasInternet() const {
    if (ObjectPooling::HasInternet()) return true;
    engine::Log::Warning("Error. Check internet connection!");
    return false;
}

// ---- Without a controller ----

void AdsController::RequestInterstitial(TypeInterstitial destination) {
    if (AdsController* ads = ObjectPooling::AdsController.get()) {
        ads->ShowInterstitial(destination);
        return;
    }
    engine::Log::Warning("Interstitial without an ads controller: going on");
    // No ad was shown, so afterAd is false and the quit panel opens as it does after a skipped
    // interstitial.
    GoOn(destination, false);
}

void AdsController::RequestRewardedAd(TypeAds kind, engine::Component* requester) {
    // A registered controller takes over the request together with its record and its outcome.
    if (AdsController* ads = ObjectPooling::AdsController.get()) {
        ads->ShowRewardedAd(kind, requester);
        return;
    }
    engine::Log::Warning("Rewarded ad " + KindName(kind) + " without an ads controller");
}
