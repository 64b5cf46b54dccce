#pragma once

#include <functional>
#include <string>

#include "engine/sdk/AdTypes.h"

namespace engine {

// An ad that covers the screen: created for a unit id, loaded with a request, shown once.
// Every event is delivered on the main thread at the end of a frame; an event nobody
// listens to is skipped.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    virtual const std::string& unitId() const = 0;
    virtual void Load(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    // No event follows a destroy.
    virtual void Destroy() = 0;
    // The mediation adapter that filled the last load; empty until one did.
    virtual std::string ResponseAdapterName() const = 0;

    std::function<void()> onAdLoaded;
    std::function<void(const AdError&)> onAdFailedToLoad;
    std::function<void()> onAdOpening;
    std::function<void()> onAdClosed;
    std::function<void(const AdError&)> onAdFailedToShow;
    std::function<void(const AdValue&)> onPaidEvent;
};

class InterstitialAd : public FullScreenAd {};

class RewardedAd : public FullScreenAd {
public:
    std::function<void(const Reward&)> onUserEarnedReward;
};

}  // namespace engine
