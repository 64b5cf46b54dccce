/*
 * Runs the shop panel: switches its tabs, starts rewarded videos, pays what they earn and passes
 * product purchases to the store client. A video takes two steps: ShowReward records gold or gems
 * before asking for the video, and Watch_ADS_Shop_Success pays by that record. Daily deals are
 * paid by RewardDealsVideo, which moves a counter in the player record; deal tiles and the
 * free-gift badge are redrawn from those counters, so the record is the one source of their state.
 * The first-purchase badges follow flags in the same record.
 */
#include "economy/shop/ShopUIController.h"

#include "core/ObjectPooling.h"
#include "economy/currency/CoinGemController.h"
#include "economy/iap/IAPManager.h"
#include "economy/shop/DealElementShop.h"
#include "economy/shop/ShopDealReset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ResetHooks.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shown.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "flow/home/ClassStack.h"
#include "services/AdsController.h"
#include "services/AnalyticsLogEvent.h"

engine::Ref<ShopUIController> ShopUIController::THIS;

// The static reference outlives a single shop, so the reset hook drops it and a later run starts
// without the old one.
ENGINE_RESET_HOOK(ShopUIController_THIS, [] { ShopUIController::THIS.reset(); });

namespace {

void LogEvent(const std::string& name) {
    if (AnalyticsLogEvent* analytics = ObjectPooling::AnalyticsLogEvent.get()) analytics->LogEventWithString(name);
}

// Only asks for the video. Payment comes later through a separate call, so without an ads
// controller nothing is granted.
void AskVideo(TypeAds kind) {
    if (AdsController* ads = ObjectPooling::AdsController.get()) {
        ads->ShowRewardedAd(kind);
    } else {
        engine::Log::Error("Shop: no ads controller to show a video");
    }
}

}  // namespace

void ShopUIController::OnAwake() { THIS = this; }

void ShopUIController::Start() {
    // Must come before the deal tiles and the badge are drawn: it may reset the counters they
    // read.
    ShopDealReset::RunIfDue();
    // Takes page 0 as the one on show without touching the pages, so ChangeTabShop(0) does nothing
    // until another tab has been opened.
    currentCgShopOpen = 0;
    SetStateDealsGold();
    SetStateDealsGem();
    for (size_t i = 0; i < toggleShops.size(); ++i) {
        const int index = static_cast<int>(i);
        // The index is captured by value, because the loop variable is gone by the time a toggle
        // fires. The listener ignores the toggle's new state.
        toggleShops[i]->onValueChanged.AddListener([this, index](bool) { ToggleModeClick(index); });
    }
    CheckFirstPurchases();
    CheckNotiFreeTab();
}

// Redraws every tab's highlight, label colour and icon for the chosen index, then swaps the page.
// Each list is checked against its own size, so a tab may lack a label or an icon.
void ShopUIController::ToggleModeClick(int index) {
    for (size_t i = 0; i < toggleShops.size(); ++i) {
        const bool selected = static_cast<int>(i) == index;
        if (i < objToggleActives.size()) SetShown(objToggleActives[i], selected);
        if (i < txtToggles.size() && txtToggles[i])
            txtToggles[i]->color = selected ? engine::Color::white() : disableColor;
        const auto& sprites = selected ? sprOnToggles : sprOfToggles;
        if (i < imgToggleIcons.size() && imgToggleIcons[i] && i < sprites.size())
            imgToggleIcons[i]->sprite = sprites[i];
    }
    ChangeTabShop(index);
}

void ShopUIController::ChangeTabShop(int index) {
    // Opening the tab already open must stop here; otherwise its page would be hidden and shown
    // again.
    if (index == currentCgShopOpen) return;
    if (index < 0 || index >= static_cast<int>(cgPanelShops.size())) {
        engine::Log::Error("Shop: no tab " + std::to_string(index));
        return;
    }
    // The old page is hidden by the stored index, which is why currentCgShopOpen changes only
    // after the swap and stays put when the index is refused.
    if (currentCgShopOpen >= 0 && currentCgShopOpen < static_cast<int>(cgPanelShops.size())) {
        cgPanelShops[currentCgShopOpen]->SetShown(false);
    }
    cgPanelShops[index]->SetShown(true);
    currentCgShopOpen = index;
}

void ShopUIController::OpenTabInShop(int index) {
    // An alpha of 0 counts as closed, so a shop already on screen is not opened a second time.
    if (!cgThis || cgThis->alpha == 0) OpenPanel(ClassStack::kPage, true);
    for (size_t i = 0; i < toggleShops.size(); ++i) toggleShops[i]->SetIsOn(static_cast<int>(i) == index);
    // Comes after the toggles so that the page ends on the requested index whatever their
    // listeners did; it returns at once if they already got there.
    ChangeTabShop(index);
}

void ShopUIController::ShowReward(int typeReward) {
    if (typeReward != 0 && typeReward != 1) return;
    // Set before the video is asked for, as the payment has no other way to know which currency
    // was chosen.
    typeRewardVideo = typeReward == 0 ? RewardType::Gold : RewardType::Gem;
    AskVideo(TypeAds::FreeShop);
}

void ShopUIController::Watch_ADS_Shop_Success() {
    CoinGemController* counters = CoinGemController::THIS.get();
    if (!counters) {
        engine::Log::Error("Shop: no currency counters for the free reward");
        return;
    }
    // The spot handed to the reward effect; without a wired one the panel's own position serves.
    const engine::Vector3 from = posGetFree ? posGetFree->position() : transform->position();
    if (typeRewardVideo == RewardType::Gem) {
        LogEvent("REWARD_ADS_COMPLETE_WATCH_SHOP_GEM");
        counters->Change_Gem_Effect(kFreeGems, from);
    } else {
        LogEvent("REWARD_ADS_COMPLETE_WATCH_SHOP_GOLD");
        counters->Change_Gold_Effect(kFreeGold, from);
    }
}

// Pays the next deal of one currency. With one gold deal taken, c is 1, the counter becomes 2 and
// amounts[1], 1000 by default, is credited; the tiles then show two claimed and the third open.
void ShopUIController::RewardDealsVideo(TypeAds type) {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    CoinGemController* counters = CoinGemController::THIS.get();
    if (!hub || !counters) {
        engine::Log::Error("Shop deal: no data hub or currency counters; nothing granted");
        return;
    }
    const bool gold = type == TypeAds::ShopGoldDeals;
    // A reference into the player record, so the assignment below changes the record itself.
    int& taken = gold ? hub->UserEmpty.indexCollectGoldDeals : hub->UserEmpty.indexCollectGemDeals;
    const int c = taken;
    // The counter is both the number of deals taken and the index of the next one. At 3 the day's
    // deals are used up and another video pays nothing.
    if (c < 0 || c >= kDealsPerDay) return;
    const auto& amounts = gold ? listGoldDealsReward : listGemDealsReward;
    const auto& slots = gold ? listDealGold : listDealGem;
    // Checked before the counter moves, so a missing amount does not use up a deal.
    if (c >= static_cast<int>(amounts.size())) {
        engine::Log::Error("Shop deal: no amount for deal " + std::to_string(c));
        return;
    }
    // Counted before the credit, so the credit's save keeps the counter with it.
    taken = c + 1;
    const engine::Vector3 from = DealPosition(slots, c);
    if (gold) {
        counters->Change_Gold_Effect(static_cast<float>(amounts[c]), from);
        LogEvent("REWARD_ADS_COMPLETE_GOLD_DEAL_" + std::to_string(c));
    } else {
        counters->Change_Gem_Effect(static_cast<float>(amounts[c]), from);
        LogEvent("REWARD_ADS_COMPLETE_GEM_DEAL_" + std::to_string(c));
    }
    CheckNotiFreeTab();
    SetStateDealsGold();
    SetStateDealsGem();
}

// Expects an index of 0 or more, which the caller has checked. A missing tile falls back to the
// panel's position, so the credit never depends on the layout.
engine::Vector3 ShopUIController::DealPosition(const std::vector<DealElementShop*>& slots, int index) const {
    if (index < static_cast<int>(slots.size()) && slots[index]) return slots[index]->transform->position();
    return transform->position();
}

void ShopUIController::ShowDeals(const std::vector<DealElementShop*>& slots, int taken) {
    for (size_t i = 0; i < slots.size(); ++i) {
        // Deals open strictly in order. With taken at 1, slot 0 is claimed, slot 1 can be claimed
        // and slot 2 cannot yet; with taken at 3, all three are claimed.
        const int slot = static_cast<int>(i);
        slots[i]->SetData(slot < taken    ? DealState::Claimed
                          : slot == taken ? DealState::CanClaim
                                          : DealState::CanNotClaim);
    }
}

void ShopUIController::SetStateDealsGold() {
    if (const ObjectPooling* hub = ObjectPooling::THIS.get())
        ShowDeals(listDealGold, hub->UserEmpty.indexCollectGoldDeals);
}

void ShopUIController::SetStateDealsGem() {
    if (const ObjectPooling* hub = ObjectPooling::THIS.get())
        ShowDeals(listDealGem, hub->UserEmpty.indexCollectGemDeals);
}

void ShopUIController::CheckFirstPurchaseConvenient() {
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    // The badge checks only ever hide: a flag that is not set leaves the badge as the layout made
    // it.
    if (hub && hub->UserEmpty.isFirstPurchaseConvernient) SetShown(objFirstPurchaseConvenient, false);
}

void ShopUIController::CheckFirstPurchaserGold() {
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub || !hub->UserEmpty.isFirstPurchaseGold) return;
    for (engine::GameObject* badge : objFirstPurchaseGolds) SetShown(badge, false);
}

void ShopUIController::CheckFirstPurchaserGem() {
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub || !hub->UserEmpty.isFirstPurchaseGem) return;
    for (engine::GameObject* badge : objFirstPurchaseGems) SetShown(badge, false);
}

void ShopUIController::CheckFirstPurchases() {
    CheckFirstPurchaseConvenient();
    CheckFirstPurchaserGold();
    CheckFirstPurchaserGem();
}

void ShopUIController::CheckNotiFreeTab() {
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) return;
    // Both currencies must be used up before the badge goes: 3 gold deals and 2 gem deals still
    // show it.
    const bool allTaken =
        hub->UserEmpty.indexCollectGoldDeals >= kDealsPerDay && hub->UserEmpty.indexCollectGemDeals >= kDealsPerDay;
    SetShown(objNotiFreeGift, !allTaken);
}

void ShopUIController::BuyProductWithID(int product) {
    // Logged before the product number is checked, so a refused number still leaves a click event.
    LogEvent("IAP_CLICKED_" + std::to_string(product) + "_Shop");
    ActualBuyProductWithID(product);
}

void ShopUIController::ActualBuyProductWithID(int product) {
    // ShopGemPack4 is the highest number accepted; the check keeps the cast below from passing on
    // a value outside that range.
    if (product < 0 || product > static_cast<int>(IapEnum::ShopGemPack4)) {
        engine::Log::Error("Shop: no product " + std::to_string(product));
        return;
    }
    if (IAPManager* store = IAPManager::THIS.get()) {
        store->BuyProductID(static_cast<IapEnum>(product));
    } else {
        engine::Log::Error("Shop: no store client to buy product " + std::to_string(product));
    }
}
