#pragma once

#include <vector>

#include "core/records/TypeAds.h"
#include "core/records/TypeInterstitial.h"
#include "engine/core/Component.h"

class PanelBase;

// Stands in for the ads controller until the ads work replaces it: an interstitial
// shows no ad and goes straight on to its destination, and a rewarded ad is never shown
// (logged), so no reward consumer is called. It records what it was asked for.
class AdsController : public engine::Component {
public:
    PanelBase* Popup_NoInternet = nullptr;

    std::vector<TypeInterstitial> interstitialRequests;
    std::vector<TypeAds> rewardedRequests;

    void Awake() override;

    void ShowInterstitial(TypeInterstitial destination);
    void ShowRewardedAd(TypeAds kind);

    // For callers that may run without the controller (tests of a single screen): the
    // request is logged and, for an interstitial, the destination is still reached.
    static void RequestInterstitial(TypeInterstitial destination);
    static void RequestRewardedAd(TypeAds kind);
};
