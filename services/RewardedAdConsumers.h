#pragma once

#include "core/records/TypeAds.h"

namespace engine {
class Component;
}

// Who gets what for a rewarded ad, by its kind: the screens, panels and records that grant
// the reward, each reached where it registers, and the analytics event of each kind.
class RewardedAdConsumers {
public:
    // The reward is earned: the kind's consumer is called and the kind's event logged.
    // requester: the screen that asked, for the kinds credited to it (WatchAdsUnlock).
    static void Grant(TypeAds kind, engine::Component* requester);
    // No video came (offline, none loaded in time, refused, failed to show): the tripled
    // win pays its plain claim in story, versus and PVP, and the spin is unlocked; the
    // other kinds get nothing.
    static void NotShown(TypeAds kind);
};
