/*
 * Counts and logs ad requests without showing an ad; the counters are static, so requests from all
 * callers add up until the reset hook sets them back to zero.
 */
#include "fight/AdsRequestStandIn.h"

#include "engine/core/Log.h"
#include "engine/core/ResetHooks.h"

int AdsRequestStandIn::rewardedRequests = 0;
int AdsRequestStandIn::interstitialRequests = 0;

ENGINE_RESET_HOOK(AdsRequestStandIn_counts, [] {
    AdsRequestStandIn::rewardedRequests = 0;
    AdsRequestStandIn::interstitialRequests = 0;
});

void AdsRequestStandIn::ShowRewardedBoosterAd() {
    ++rewardedRequests;
    engine::Log::Info("Rewarded ad requested: AdBooster");
}

void AdsRequestStandIn::ShowNewGameInterstitial() {
    ++interstitialRequests;
    engine::Log::Info("Interstitial requested: NewGame");
}
