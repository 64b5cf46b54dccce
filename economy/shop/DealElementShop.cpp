/*
 * Shows one daily deal slot in the state it is given and asks for its rewarded video on a click.
 * SetData decides whether the button reacts, while ClickWatch checks the day's counter in the
 * player record for itself. Neither raises that counter or pays anything.
 */
#include "economy/shop/DealElementShop.h"

#include "core/ObjectPooling.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Shown.h"
#include "services/AdsController.h"

void DealElementShop::Awake() {
    if (!btn) btn = gameObject->GetComponent<engine::Button>();
}

void DealElementShop::SetData(DealState state) {
    const bool canClaim = state == DealState::CanClaim;
    SetShown(objLock, !canClaim);
    if (!canClaim) {
        SetShown(objClaimed, state == DealState::Claimed);
        SetShown(objUnClaim, state == DealState::CanNotClaim);
    }
    if (btn) btn->interactable = canClaim;
}

void DealElementShop::ClickWatch() {
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) return;
    const bool gold = rewardType == RewardType::Gold;
    const int taken = gold ? hub->UserEmpty.indexCollectGoldDeals : hub->UserEmpty.indexCollectGemDeals;
    // Counts 0, 1 and 2 pass and 3 stops, so each currency allows three videos until its counter
    // is set back.
    if (taken > 2) return;
    if (AdsController* ads = ObjectPooling::AdsController.get()) {
        ads->ShowRewardedAd(gold ? TypeAds::ShopGoldDeals : TypeAds::ShopGemDeals);
    } else {
        engine::Log::Error("Shop deal: no ads controller to show its video");
    }
}
