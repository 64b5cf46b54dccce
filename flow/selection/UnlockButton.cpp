/*
 * Turns a fighter's unlock type into the button's label, the action of a press and the counting of
 * watched ads. Show works from the record it is given, while Press and CountWatchedAd look the
 * record up afresh by fighter id, so they act on its present state and not on what the label last
 * showed. For an ad unlock, Press just asks for the video; the count goes up later in
 * CountWatchedAd, which saves the collection.
 */
#include "flow/selection/UnlockButton.h"

#include "core/ObjectPooling.h"
#include "economy/gift/PanelGift.h"
#include "economy/popups/PopupNotEnoughMoney.h"
#include "economy/popups/PopupUnlockCharacter.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "engine/ui/Localize.h"
#include "flow/selection/FighterInfoCard.h"
#include "flow/selection/PopupConfirm.h"
#include "flow/selection/SelectionServices.h"
#include "services/AdsController.h"

void UnlockButton::Show(const ElementDataCharacter& record) const {
    const auto term = [this](const char* name) {
        if (lcUnlock) lcUnlock->SetTerm(name);
    };
    const auto param = [this](const char* name, const std::string& value) {
        if (lcParamUnlock) lcParamUnlock->SetParameterValue(name, value);
    };
    if (btnPrice) btnPrice->interactable = record.unlockType != UnlockType::None;
    switch (record.unlockType) {
        case UnlockType::None:
            term("Unlocked");
            break;
        case UnlockType::UnlockCoin:
        case UnlockType::UnlockGems:
            param("valueResource", FighterInfoCard::Number(record.valueUnlock));
            // The icon numbers match the sprite tags in PopupNotEnoughMoney: 0 for coins, 1 for
            // gems.
            param("iconResource", record.unlockType == UnlockType::UnlockCoin ? "0" : "1");
            term("UnlockResources");
            break;
        case UnlockType::UnlockAds:
            param("current", FighterInfoCard::Number(record.numberWatchedAds));
            param("value", FighterInfoCard::Number(record.valueUnlock));
            term("UnlockByAds");
            break;
        case UnlockType::UnlockBySpin:
            term("UnlockBySpin");
            break;
        case UnlockType::UnlockByDailyReward:
            term("UnlockByDailyReward");
            break;
        case UnlockType::UnlockByCampaign:
            term("UnlockByCampaign");
            break;
        default:
            break;
    }
}

void UnlockButton::Press(engine::Component* screen, int fighterId, const CharacterPrivateData& stats,
                         const Popups& popups) {
    ObjectPooling* hub = SelectionServices::Hub();
    const ElementDataCharacter* found = hub ? hub->GetDataCollectElementById(fighterId) : nullptr;
    if (!found) return;
    const ElementDataCharacter& record = *found;
    switch (record.unlockType) {
        case UnlockType::UnlockCoin:
        case UnlockType::UnlockGems: {
            const bool coins = record.unlockType == UnlockType::UnlockCoin;
            const float balance = coins ? hub->UserEmpty.golds : hub->UserEmpty.gems;
            // A balance equal to the price is enough: with 500 coins and a price of 500 the
            // confirmation opens, with 499 the not-enough-money popup. This method itself takes no
            // currency.
            if (balance >= record.valueUnlock) {
                if (!popups.confirm) {
                    engine::Log::Error("Unlock button: no confirmation popup");
                    return;
                }
                // The text is set before opening because the popup is shared and may still hold
                // another fighter's data.
                popups.confirm->SetText(record, stats);
                popups.confirm->OpenPanel(1, false);
            } else {
                if (!popups.notEnoughMoney) {
                    engine::Log::Error("Unlock button: no not-enough-money popup");
                    return;
                }
                popups.notEnoughMoney->SetText(record.unlockType);
                popups.notEnoughMoney->OpenPanel(1, false);
            }
            break;
        }
        case UnlockType::UnlockAds:
            AdsController::RequestRewardedAd(TypeAds::WatchAdsUnlock, screen);
            break;
        case UnlockType::UnlockBySpin:
            SelectionServices::OpenSpinPanel();
            break;
        case UnlockType::UnlockByDailyReward:
            SelectionServices::ClickDailyReward();
            break;
        case UnlockType::Gift:
            // A missing gift panel is a normal case and is passed over quietly, whereas the popups
            // above log an error.
            if (popups.gift) popups.gift->OpenPanel(1, false);
            break;
        default:
            break;
    }
}

void UnlockButton::CountWatchedAd(int fighterId, PopupUnlockCharacter* celebration,
                                  const std::function<void(const ElementDataCharacter&)>& notYet) {
    ObjectPooling* hub = SelectionServices::Hub();
    ElementDataCharacter* record = hub ? hub->GetDataCollectElementById(fighterId) : nullptr;
    if (!record) return;
    record->numberWatchedAds += 1;
    // With a requirement of 3, the first two ads give counts of 1 and 2 and call notYet; the third
    // makes 3 < 3 false and unlocks the fighter. notYet must hold a function, since calling an
    // empty std::function throws.
    if (record->numberWatchedAds < record->valueUnlock) {
        notYet(*record);
    } else {
        SelectionServices::BackClick();
        // Set outside the celebration check, so the save below stores the unlock even when there
        // is no popup to show.
        record->unlockType = UnlockType::None;
        if (celebration) {
            celebration->SetData(fighterId);
            celebration->OpenPanel(0, true);
        } else {
            engine::Log::Error("Unlock by ads: no unlock celebration for fighter " + std::to_string(fighterId));
        }
    }
    // hub can't be null here: without a hub, record is null too and the method has already
    // returned.
    hub->SaveCollectionData();
}
