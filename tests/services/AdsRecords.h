#pragma once

#include <vector>

#include "engine/sdk/Services.h"
#include "services/AdsController.h"

namespace adstest {

// The ads stand-in on fixed delays, which draw nothing from the game's generator, so a test
// that has an ads controller keeps the random sequence of its fights.
inline void FixedAdDelays(int frames = 1) {
    engine::LocalAdsService& ads = engine::Services::LocalAds();
    ads.SetInitializeDelay({frames, frames});
    for (engine::AdFormat format : {engine::AdFormat::Interstitial, engine::AdFormat::Rewarded}) {
        ads.SetLoadDelay(format, {frames, frames});
        ads.SetShowDuration(format, {frames, frames});
    }
}

// For screens whose tests follow the destination of an interstitial step: no interstitial
// ever fills, so every step goes straight on.
inline void NoInterstitials() {
    FixedAdDelays();
    engine::Services::LocalAds().SetFill(engine::AdFormat::Interstitial, false);
}

inline std::vector<TypeInterstitial> Destinations(const AdsController& ads) {
    std::vector<TypeInterstitial> destinations;
    for (const AdRecord& record : ads.adRecords) {
        if (!record.rewarded) destinations.push_back(record.destination);
    }
    return destinations;
}

inline std::vector<TypeAds> RewardedKinds(const AdsController& ads) {
    std::vector<TypeAds> kinds;
    for (const AdRecord& record : ads.adRecords) {
        if (record.rewarded) kinds.push_back(record.kind);
    }
    return kinds;
}

}  // namespace adstest
