#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/records/TypeAds.h"
#include "core/records/TypeInterstitial.h"

// One ad the controller was asked for and what became of it, kept in the order asked so
// that a headless run can report every ad of the session.
struct AdRecord {
    enum class Outcome {
        Showing,       // on screen or awaited; not decided yet
        Watched,       // an interstitial closed, or a rewarded ad's reward earned
        ClosedEarly,   // a rewarded ad closed before its reward
        Skipped,       // an interstitial step that went on without an ad
        FailedToShow,  // the ad service could not show it
        NotAvailable,  // no rewarded ad loaded within the wait
        Offline,       // a rewarded ad asked for while the device is offline
        Refused,       // a rewarded ad asked for while another was showing or awaited
    };

    bool rewarded = false;
    TypeAds kind = TypeAds::None;                              // rewarded ads
    TypeInterstitial destination = TypeInterstitial::NewGame;  // interstitials
    Outcome outcome = Outcome::Showing;

    static std::string OutcomeName(Outcome outcome);
    // [{"format": "rewarded", "kind": "AdBooster", "outcome": "watched"},
    //  {"format": "interstitial", "destination": "NewGame", "outcome": "skipped"}, ...]
    static nlohmann::ordered_json ToJson(const std::vector<AdRecord>& records);
};
