#pragma once

#include <vector>

#include "core/records/IapElement.h"
#include "core/records/IapEnum.h"
#include "core/records/RewardElement.h"

class ObjectPooling;
class UserEmpty;

// What a bought product gives, and the giving of it. Every change a grant makes (the
// catalogue's bought mark, the currency, the unlocked fighters, the first-purchase flag,
// the removed ads) is committed in one save, so a game stopped at any point either owes
// nothing or has granted the purchase whole; the reward popup only shows what was given.
class PurchaseGrant {
public:
    // The reward lines of a purchase: the convenient pack's first two lines and a coin or
    // gem pack's first line at value plus bonus, doubled while the player record's
    // first-purchase flag of its kind is unset; a fighter pack's lines as they stand. Empty
    // for the remove-ads and the all-fighters products.
    static std::vector<RewardElement> RewardLines(const IapElement& entry, const UserEmpty& player);
    // The player record's first-purchase flag that covers the product; null for products
    // without one.
    static bool* FirstPurchaseFlag(IapEnum iapEnum, UserEmpty& player);

    // Grants the product in purchase mode (events, popups, currency) or in restore mode
    // (only what the player owns: ads off, fighters unlocked). False when the product is
    // not in the catalogue, there is no data hub, or the save failed. The reward popup of a
    // purchase opens with nothing left for its claim to unlock.
    static bool Grant(IapEnum iapEnum, bool isRestorePurchase);

private:
    static void GrantPurchase(ObjectPooling& hub, IapElement& entry);
    static void GrantRestore(ObjectPooling& hub, IapElement& entry);
    static void UnlockEverything(ObjectPooling& hub);
    static void UnlockFighters(ObjectPooling& hub, const std::vector<RewardElement>& lines);
    static void RemoveAds(ObjectPooling& hub);
    static void RefreshScreens();
};
