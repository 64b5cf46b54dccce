#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/sdk/AdTypes.h"
#include "engine/sdk/FullScreenAd.h"

namespace engine {

// The mobile ads service as the game sees it. Main thread.
class AdsService {
public:
    virtual ~AdsService() = default;

    // Whether the app pauses while an ad covers it in the background.
    virtual void SetAppPauseOnBackground(bool pause) = 0;
    virtual void SetRequestConfiguration(const RequestConfiguration& configuration) = 0;
    // Starts the service; onComplete gets every mediation adapter's state, on the main thread.
    virtual void Initialize(std::function<void(const AdapterStatusMap&)> onComplete) = 0;

    virtual std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) = 0;
    virtual std::shared_ptr<RewardedAd> CreateRewarded(const std::string& unitId) = 0;

    // The name the attribution service knows this ads service by, for ad revenue.
    virtual std::string RevenueSourceName() const = 0;
};

}  // namespace engine
