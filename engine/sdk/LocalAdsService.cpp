/*
 * Keeps the steering and the call record that the local ads share. Setters write into one
 * behaviour block per format or into service-wide fields, and each LocalAd reads them through its
 * reference to the service when it starts or answers a request. The ads report their calls back
 * through Record. The service must therefore outlive its ads and their queued steps.
 */
#include "engine/sdk/LocalAdsService.h"

#include "engine/core/RecentLog.h"
#include "engine/sdk/LocalAd.h"

namespace engine {

// Fields without an initializer of their own, such as the start-up delay, get their values from
// Reset, so a new service and a reset one start alike.
LocalAdsService::LocalAdsService() { Reset(); }

void LocalAdsService::SetAppPauseOnBackground(bool pause) { appPauseOnBackground_ = pause; }

void LocalAdsService::SetRequestConfiguration(const RequestConfiguration& configuration) {
    requestConfiguration_ = configuration;
}

void LocalAdsService::Initialize(std::function<void(const AdapterStatusMap&)> onComplete) {
    ++initializeCount_;
    // The delay is taken now, but the adapter states are read when the step runs, so a change made
    // in between reaches the callback. Each call queues its own callback.
    ServiceScheduler::After(initializeDelay_, [this, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete(adapterStatuses_);
    });
}

std::shared_ptr<InterstitialAd> LocalAdsService::CreateInterstitial(const std::string& unitId) {
    Record({AdCall::Kind::Create, AdFormat::Interstitial, unitId, {}});
    return std::make_shared<LocalAd<InterstitialAd>>(*this, unitId);
}

std::shared_ptr<RewardedAd> LocalAdsService::CreateRewarded(const std::string& unitId) {
    Record({AdCall::Kind::Create, AdFormat::Rewarded, unitId, {}});
    return std::make_shared<LocalAd<RewardedAd>>(*this, unitId);
}

void LocalAdsService::SetAdapterStatuses(AdapterStatusMap statuses) { adapterStatuses_ = std::move(statuses); }
void LocalAdsService::SetInitializeDelay(FrameDelay delay) { initializeDelay_ = delay; }
void LocalAdsService::SetFill(AdFormat format, bool fill) { Behaviour(format).fill = fill; }
void LocalAdsService::SetLoadError(AdFormat format, AdError error) { Behaviour(format).loadError = std::move(error); }
void LocalAdsService::SetLoadDelay(AdFormat format, FrameDelay delay) { Behaviour(format).loadDelay = delay; }
void LocalAdsService::SetShowFailure(AdFormat format, std::optional<AdError> error) {
    Behaviour(format).showFailure = std::move(error);
}
void LocalAdsService::SetShowDuration(AdFormat format, FrameDelay delay) { Behaviour(format).showDuration = delay; }
void LocalAdsService::SetPaidValue(AdFormat format, AdValue value) { Behaviour(format).paidValue = std::move(value); }
void LocalAdsService::SetReward(Reward reward) { reward_ = std::move(reward); }
// One switch for the whole service, as only rewarded ads consult it.
void LocalAdsService::SetWatchedToEnd(bool watched) { watchedToEnd_ = watched; }
void LocalAdsService::SetResponseAdapterName(std::string name) { responseAdapterName_ = std::move(name); }

const LocalAdsService::FormatBehaviour& LocalAdsService::behaviour(AdFormat format) const {
    return format == AdFormat::Rewarded ? rewarded_ : interstitial_;
}

// Writable counterpart of behaviour() for the setters; both must map a format to the same block.
LocalAdsService::FormatBehaviour& LocalAdsService::Behaviour(AdFormat format) {
    return format == AdFormat::Rewarded ? rewarded_ : interstitial_;
}

void LocalAdsService::Record(AdCall call) { AppendRecent(calls_, std::move(call), kCallsKept); }

// Restores the defaults and empties the records but cancels nothing already queued. Existing ads
// keep their reference, so a load still pending is answered with the restored fill.
void LocalAdsService::Reset() {
    interstitial_ = {};
    rewarded_ = {};
    adapterStatuses_ = {{"LocalAdapter", {AdapterState::Ready, "Ready"}}};
    initializeDelay_ = {10, 30};
    reward_ = {"Reward", 1};
    watchedToEnd_ = true;
    responseAdapterName_ = "LocalAdapter";
    calls_.clear();
    initializeCount_ = 0;
    appPauseOnBackground_ = false;
    requestConfiguration_ = {};
}

}  // namespace engine
