/*
 * Turns a bought or restored product into changes of the player's records. Grant finds the
 * catalogue entry, opens a batch, runs the purchase or the restore branch, saves the catalogue and
 * the collection, commits, and then refreshes the screens that exist. The branches change the
 * hub's records in place and leave the catalogue and collection saves to Grant; the player record
 * they save themselves, inside the same batch. RewardLines works out amounts without changing
 * anything.
 */
#include "economy/iap/PurchaseGrant.h"

#include <string>

#include "core/ObjectPooling.h"
#include "core/hub/RecordStore.h"
#include "core/records/UserEmpty.h"
#include "economy/reward/PopupReward.h"
#include "economy/shop/ShopUIController.h"
#include "engine/core/Log.h"
#include "engine/json/EnumNames.h"
#include "flow/home/ClassStack.h"
#include "flow/home/MainMenuCanvas.h"
#include "flow/selection/ChooseFighter/ScrollController.h"
#include "flow/selection/Collections/ScrollController.h"
#include "flow/selection/ScrollVesus/ScrollController.h"
#include "services/AnalyticsLogEvent.h"

namespace {

constexpr int kNonConsumable = 1;

// These range checks need the four packs of each kind to stay consecutive in the enum; a value
// inserted between them would be taken for a pack.
bool IsCoinPack(IapEnum e) { return e >= IapEnum::ShopCoinPack1 && e <= IapEnum::ShopCoinPack4; }
bool IsGemPack(IapEnum e) { return e >= IapEnum::ShopGemPack1 && e <= IapEnum::ShopGemPack4; }

// The flag of the player record that covers the product, const or not as the record is.
template <class Player>
auto* FlagIn(IapEnum e, Player& player) {
    if (e == IapEnum::ConvenientPacks) return &player.isFirstPurchaseConvernient;
    if (IsCoinPack(e)) return &player.isFirstPurchaseGold;
    if (IsGemPack(e)) return &player.isFirstPurchaseGem;
    // The cast gives null the same pointer type as the other returns, which the deduced return
    // type requires: bool* for a mutable player, const bool* for a const one.
    return static_cast<decltype(&player.isFirstPurchaseGem)>(nullptr);
}

std::string NameOf(IapEnum iapEnum) { return std::string(engine::EnumNames<IapEnum>::Name(iapEnum)); }

// The first `count` lines at value plus bonus, times the multiplier.
std::vector<RewardElement> WithBonus(const IapElement& entry, size_t count, int multiplier) {
    std::vector<RewardElement> lines;
    for (size_t i = 0; i < count && i < entry.listRewardIap.size(); ++i) {
        const RewardIap& line = entry.listRewardIap[i];
        // The bonus is added before multiplying: value 100 with bonus 20 gives 240 at multiplier 2
        // and 120 at 1.
        lines.emplace_back(line.rewardType, (line.valueReward + line.valueBonus) * multiplier);
    }
    // A short entry is reported but still grants the lines it has.
    if (lines.size() < count) {
        engine::Log::Error("Purchase of " + NameOf(entry.iapEnum) + ": the catalogue entry has " +
                           std::to_string(entry.listRewardIap.size()) + " reward lines, " + std::to_string(count) +
                           " expected");
    }
    return lines;
}

void OpenHidingPrevious(PanelBase* panel, const char* what) {
    if (panel) {
        panel->OpenPanel(ClassStack::kPopup, true);
    } else {
        engine::Log::Error(std::string("Purchase: no ") + what + " panel to open");
    }
}

}  // namespace

bool* PurchaseGrant::FirstPurchaseFlag(IapEnum iapEnum, UserEmpty& player) { return FlagIn(iapEnum, player); }

std::vector<RewardElement> PurchaseGrant::RewardLines(const IapElement& entry, const UserEmpty& player) {
    const IapEnum product = entry.iapEnum;
    if (product == IapEnum::RemoveAds || product == IapEnum::OneForAllPack) return {};
    if (const bool* flag = FlagIn(product, player)) {
        // An unset flag means no purchase of this kind yet, hence the double. The coin packs share
        // one flag and the gem packs another, so buying the first gem pack also ends the doubling
        // for the third.
        const int multiplier = *flag ? 1 : 2;
        return WithBonus(entry, product == IapEnum::ConvenientPacks ? 2 : 1, multiplier);
    }
    std::vector<RewardElement> lines;
    for (const RewardIap& line : entry.listRewardIap) lines.emplace_back(line.rewardType, line.valueReward);
    return lines;
}

bool PurchaseGrant::Grant(IapEnum iapEnum, bool isRestorePurchase) {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) {
        engine::Log::Error("Purchase of " + NameOf(iapEnum) + ": no data hub; nothing granted");
        return false;
    }
    IapElement* entry = hub->iapData.GetElementIapById(iapEnum);
    if (!entry) {
        engine::Log::Error("Purchase of " + NameOf(iapEnum) + ": the catalogue has no such entry; nothing granted");
        return false;
    }
    // Opened before the first change, so that the saves made inside the branches fall into this
    // one commit.
    RecordStore::Batch batch;
    if (isRestorePurchase) {
        GrantRestore(*hub, *entry);
    } else {
        GrantPurchase(*hub, *entry);
    }
    hub->SaveIapData();
    // Sorted before the collection is saved, so the stored order already reflects the new unlocks.
    hub->SortListDataCharacter();
    hub->SaveCollectionData();
    const bool saved = batch.Commit();
    // Runs even when the commit failed, since the records in memory have changed and the screens
    // should match them.
    RefreshScreens();
    return saved;
}

void PurchaseGrant::GrantPurchase(ObjectPooling& hub, IapElement& entry) {
    const IapEnum product = entry.iapEnum;
    if (AnalyticsLogEvent* analytics = ObjectPooling::AnalyticsLogEvent.get()) {
        analytics->LogEventWithString("IAP_PAID_" + NameOf(product));
    }
    entry.isBought = true;
    ShopUIController* shop = ShopUIController::THIS.get();
    if (product == IapEnum::RemoveAds) {
        RemoveAds(hub);
        PanelBase* panel = shop ? shop->panelRemoveAds : nullptr;
        // Without a shop, or when the shop has no such panel, the home screen's own popup is used.
        if (!panel && ObjectPooling::MainMenu) panel = ObjectPooling::MainMenu->popupRemoveAds;
        OpenHidingPrevious(panel, "remove-ads");
        return;
    }
    if (product == IapEnum::OneForAllPack) {
        UnlockEverything(hub);
        OpenHidingPrevious(shop ? shop->panelUnlockAllHero : nullptr, "unlock-all");
        return;
    }
    // Must be worked out before the flag is set below; afterwards the first purchase would come
    // out at the single amount.
    const std::vector<RewardElement> lines = RewardLines(entry, hub.UserEmpty);
    // Owed: credited and unlocked here, in the grant's save; the popup only shows them.
    PopupReward::CreditLines(lines, hub.UserEmpty);
    UnlockFighters(hub, lines);
    if (bool* flag = FirstPurchaseFlag(product, hub.UserEmpty)) *flag = true;
    hub.SaveUserEmpty();
    // Comes after the flag is set, so the shop checks the new state.
    if (shop) shop->CheckFirstPurchases();
    if (::PopupReward* popup = ObjectPooling::PopupReward.get()) {
        // The fighters are unlocked already, so the popup's claim has none left to unlock.
        popup->OpenPopupOwed(lines, TypeRewardPopup::Claim, false);
    } else {
        engine::Log::Error("Purchase of " + NameOf(product) + ": no reward popup to show it; it is granted");
    }
}

void PurchaseGrant::GrantRestore(ObjectPooling& hub, IapElement& entry) {
    entry.isBought = true;
    if (entry.iapEnum == IapEnum::RemoveAds) {
        RemoveAds(hub);
        return;
    }
    if (entry.iapEnum == IapEnum::OneForAllPack) {
        UnlockEverything(hub);
        return;
    }
    std::vector<RewardElement> fighters;
    for (const RewardIap& line : entry.listRewardIap) {
        // Currency lines are left out: they were credited when the pack was bought, and a restore
        // must not pay them again.
        if (line.rewardType == RewardType::Character) fighters.emplace_back(line.rewardType, line.valueReward);
    }
    UnlockFighters(hub, fighters);
}

void PurchaseGrant::UnlockEverything(ObjectPooling& hub) {
    for (IapElement& other : hub.iapData.listIapElement) {
        // Remove-ads is left unmarked because this pack does not turn the ads off; marking it
        // would also make a later restore skip it.
        if (other.productType == kNonConsumable && other.iapEnum != IapEnum::RemoveAds) other.isBought = true;
    }
    for (ElementDataCharacter& record : hub.listElementDataCharacter) record.unlockType = UnlockType::None;
}

void PurchaseGrant::UnlockFighters(ObjectPooling& hub, const std::vector<RewardElement>& lines) {
    for (const RewardElement& line : lines) {
        // For a fighter line the value is the fighter's id, not an amount, and it is looked up as
        // such below.
        if (line.typeReward != RewardType::Character) continue;
        if (ElementDataCharacter* record = hub.GetDataCollectElementById(line.valueReward)) {
            record->unlockType = UnlockType::None;
        } else {
            engine::Log::Error("Purchase: no collection record for fighter " + std::to_string(line.valueReward));
        }
    }
}

void PurchaseGrant::RemoveAds(ObjectPooling& hub) {
    // The home screen may not exist; the flag and its save below do not depend on it.
    if (MainMenuCanvas* home = ObjectPooling::MainMenu.get()) home->DisableRemoveAds();
    hub.UserEmpty.removeAds = true;
    hub.SaveUserEmpty();
}

// Each screen is refreshed only if it currently exists, so a grant works from whichever screen is
// open.
void PurchaseGrant::RefreshScreens() {
    if (auto* collection = UICanvas::Collections::ScrollController::THIS.get()) collection->Reload_Data();
    if (auto* versus = UICanvas::ScrollVesus::ScrollController::THIS.get()) versus->UnlockNewCharacter();
    if (auto* choose = UICanvas::ChooseFighter::ScrollController::THIS.get()) choose->UnlockNewCharacter();
    if (MainMenuCanvas* home = ObjectPooling::MainMenu.get()) home->SetPackData();
}
