#pragma once

// Stands in for the ads controller, which does not exist yet: it only counts what the
// boost panel asked for and logs it. The ads controller's ShowRewardedAd(AdBooster) and
// ShowInterstitial(NewGame) replace these two calls; the controller then calls
// PowerBoostUI::RewardAdsComplete when the reward is earned.
class AdsRequestStandIn {
public:
    static void ShowRewardedBoosterAd();
    static void ShowNewGameInterstitial();

    static int rewardedRequests;
    static int interstitialRequests;
};
