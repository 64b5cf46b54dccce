/*
 * Plays out an ad's life as steps queued on the frame scheduler. Load and Show record the call,
 * then queue the answer through After, which drops it if the ad has been destroyed by then. The
 * steered behaviour lives in the shared LocalAdsService, while the loaded flag and the load ticket
 * belong to each ad.
 */
#include "engine/sdk/LocalAd.h"

#include "engine/core/Log.h"

namespace engine {

template <class Interface>
void LocalAd<Interface>::After(FrameDelay delay, std::function<void(LocalAd&)> step) {
    // The captured shared pointer keeps the ad alive until the step has run, so the ad must be
    // owned by a shared_ptr. Destruction is tested when the step runs, not when it is queued.
    ServiceScheduler::After(delay, [self = this->shared_from_this(), step = std::move(step)] {
        if (!self->destroyed_) step(*self);
    });
}

template <class Interface>
void LocalAd<Interface>::Load(const AdRequest& request) {
    service_.Record({LocalAdsService::AdCall::Kind::Load, kFormat, unitId_, request});
    if (destroyed_) {
        Log::Error("Ad '" + unitId_ + "' was destroyed and cannot load.");
        return;
    }
    loaded_ = false;
    // Two loads in a row take tickets 1 and 2; when the first answer arrives, 1 no longer matches
    // and it is dropped.
    const uint64_t ticket = ++loadTicket_;
    const auto& behaviour = service_.behaviour(kFormat);
    After(behaviour.loadDelay, [ticket](LocalAd& ad) {
        if (ticket != ad.loadTicket_) return;
        // Read again here, so a fill change made during the delay counts, though the delay itself
        // was fixed at the request.
        const auto& now = ad.service_.behaviour(kFormat);
        if (now.fill) {
            ad.loaded_ = true;
            ad.adapterName_ = ad.service_.responseAdapterName_;
            if (ad.onAdLoaded) ad.onAdLoaded();
        } else if (ad.onAdFailedToLoad) {
            ad.onAdFailedToLoad(now.loadError);
        }
    });
}

template <class Interface>
void LocalAd<Interface>::Show() {
    service_.Record({LocalAdsService::AdCall::Kind::Show, kFormat, unitId_, {}});
    if (destroyed_) {
        Log::Error("Ad '" + unitId_ + "' was destroyed and cannot show.");
        return;
    }
    const auto& behaviour = service_.behaviour(kFormat);
    if (!loaded_) {
        FailToShow({LocalAdsService::kNotReadyCode, "The ad is not ready to be shown."});
        return;
    }
    // Cleared before the failure check, so a steered failure also uses up the load and another
    // Load is needed.
    loaded_ = false;
    if (behaviour.showFailure) {
        FailToShow(*behaviour.showFailure);
        return;
    }
    After({1, 1}, [duration = behaviour.showDuration](LocalAd& ad) {
        if (ad.onAdOpening) ad.onAdOpening();
        ad.After(duration, [](LocalAd& shown) {
            if constexpr (kFormat == AdFormat::Rewarded) {
                if (shown.service_.watchedToEnd_ && shown.onUserEarnedReward) {
                    shown.onUserEarnedReward(shown.service_.reward_);
                }
            }
            if (shown.onPaidEvent) shown.onPaidEvent(shown.service_.behaviour(kFormat).paidValue);
            shown.After({1, 1}, [](LocalAd& closing) {
                if (closing.onAdClosed) closing.onAdClosed();
            });
        });
    });
}

template <class Interface>
void LocalAd<Interface>::FailToShow(AdError error) {
    After({1, 1}, [error = std::move(error)](LocalAd& ad) {
        if (ad.onAdFailedToShow) ad.onAdFailedToShow(error);
    });
}

template <class Interface>
void LocalAd<Interface>::Destroy() {
    service_.Record({LocalAdsService::AdCall::Kind::Destroy, kFormat, unitId_, {}});
    destroyed_ = true;
    loaded_ = false;
}

// The member templates are defined in this source file, so both kinds must be instantiated here
// for other files to link.
template class LocalAd<InterstitialAd>;
template class LocalAd<RewardedAd>;

}  // namespace engine
