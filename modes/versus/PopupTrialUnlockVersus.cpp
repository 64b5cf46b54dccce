/*
 * Fills and runs the versus popup for a locked fighter. OpenPopup looks up the fighter's
 * collection record and stats, copies both, and draws the figure, texts and buttons from the
 * copies. SetupInforBtnGreen and ButtonPrice both switch on the copied unlock type, so the label
 * and the action of the unlock button follow the same value. In-app products go to the store
 * client, the other handled types go through UnlockButton, and the trial button only requests a
 * rewarded ad.
 */
#include "modes/versus/PopupTrialUnlockVersus.h"

#include <string>

#include "core/ObjectPooling.h"
#include "economy/iap/IAPManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/json/EnumNames.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Text.h"
#include "flow/selection/FighterArt.h"
#include "flow/selection/FighterInfoCard.h"
#include "flow/selection/ScrollVesus/ScrollController.h"
#include "flow/selection/SelectionServices.h"
#include "flow/selection/UnlockButton.h"
#include "services/AdsController.h"

namespace {

using VersusScreen = UICanvas::ScrollVesus::ScrollController;

const engine::Vector3 kFigureScale{0.7f, 0.7f, 1};

void ShowStat(engine::LocalizationParamsManager* line, float value) {
    if (line) line->SetParameterValue("value", FighterInfoCard::Number(value));
}

}  // namespace

void PopupTrialUnlockVersus::OpenPopup(int id) {
    ObjectPooling* hub = SelectionServices::Hub();
    const ElementDataCharacter* record = hub ? hub->GetDataCollectElementById(id) : nullptr;
    const auto stats = hub ? hub->dataCharacter.GetPrivateData(id) : std::nullopt;
    // Both lookups must succeed before any field is touched, so a failed call leaves the previous
    // fighter's copies and texts as they were.
    if (!record || !stats) {
        engine::Log::Error("Versus locked-fighter popup: no collection or stats record for fighter " +
                           std::to_string(id));
        return;
    }
    // Copied before the button is set up, because SetupInforBtnGreen finds the live record through
    // cacheElement.name.
    cacheElement = *record;
    newCharacterPrivateData = *stats;
    FighterArt::ShowIdle(skeleton, newCharacterPrivateData, kFigureScale);
    if (txtName) txtName->text = newCharacterPrivateData.strName;
    ShowStat(lcHp, newCharacterPrivateData.maxHp);
    ShowStat(lcAtk, newCharacterPrivateData.atk);
    ShowStat(lcMp, newCharacterPrivateData.maxPower);
    ShowStat(lcCrit, newCharacterPrivateData.crit);
    SetupInforBtnGreen();
    OpenPanel(1, false);
    const VersusScreen* versus = VersusScreen::THIS.get();
    // The trial needs four things at once: versus mode, a registered versus screen, no trial
    // already taken by ad, and the player's side being chosen. For example, with isWatchAdsTrial
    // false but isChoosePlayer false, the button is hidden. The null check comes before the two
    // field reads and guards them.
    const bool canTrial = SelectionServices::CurrentFightMode() == FightMode::VersusMode && versus &&
                          !versus->isWatchAdsTrial && versus->isChoosePlayer;
    if (objBtnTrial) objBtnTrial->SetActive(canTrial);
}

void PopupTrialUnlockVersus::SetupInforBtnGreen() {
    // The watched-ad count changes while the popup is open: the live record is read.
    ObjectPooling* hub = SelectionServices::Hub();
    // The fighter's id is the numeric value of its name enum. If the hub or the record is missing,
    // the earlier copy stays in use and the button is still drawn from it.
    if (const ElementDataCharacter* live =
            hub ? hub->GetDataCollectElementById(static_cast<int>(cacheElement.name)) : nullptr) {
        cacheElement = *live;
    }
    switch (cacheElement.unlockType) {
        case UnlockType::UnlockCoin:
        case UnlockType::UnlockGems:
        case UnlockType::UnlockAds:
        case UnlockType::UnlockBySpin:
        case UnlockType::UnlockByDailyReward:
            UnlockButton{nullptr, txtLcUnlock, lcParamUnlock}.Show(cacheElement);
            break;
        case UnlockType::UnlockIap:
            // The price comes from the popup's iapEnum, the same field ButtonPrice buys with, and
            // not from the fighter's record. An unknown product puts an empty price into the
            // label.
            if (lcParamUnlock) lcParamUnlock->SetParameterValue("valueResource", PriceOf(iapEnum));
            if (txtLcUnlock) txtLcUnlock->SetTerm("UnlockByIAP");
            break;
        default:
            break;
    }
}

std::string PopupTrialUnlockVersus::PriceOf(IapEnum product) {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    const IapElement* entry = hub ? hub->iapData.GetElementIapById(product) : nullptr;
    if (!entry) {
        engine::Log::Error("Versus locked-fighter popup: the catalogue has no entry " +
                           std::string(engine::EnumNames<IapEnum>::Name(product)));
        return {};
    }
    // The store's local price wins whenever it is filled in. With an offline price of "0.99" and
    // no store price yet, the result is "0.99"; once the store has delivered "1.09", that is
    // returned instead.
    return entry->strLocalPriceOnlineReal.empty() ? entry->strPriceOffReal : entry->strLocalPriceOnlineReal;
}

// Passes the popup itself along with the request; no trial is started here.
void PopupTrialUnlockVersus::ClickTrialBtn() { AdsController::RequestRewardedAd(TypeAds::Trial, this); }

// Works from the copies and does not look the fighter up again, so it acts on the unlock type that
// was last read for the label. Coins and gems differ only in the logged text and then share the
// press handling with ads, spin and daily reward. An unlock type outside the listed ones does
// nothing.
void PopupTrialUnlockVersus::ButtonPrice() {
    const int id = static_cast<int>(cacheElement.name);
    switch (cacheElement.unlockType) {
        case UnlockType::UnlockCoin:
        case UnlockType::UnlockGems:
            engine::Log::Info(cacheElement.unlockType == UnlockType::UnlockCoin ? "Unlock Gold" : "Unlock Gems");
            [[fallthrough]];
        case UnlockType::UnlockAds:
        case UnlockType::UnlockBySpin:
        case UnlockType::UnlockByDailyReward:
            // The unlock video is counted by the versus screen, which shows the fighter.
            UnlockButton::Press(VersusScreen::THIS.get(), id, newCharacterPrivateData,
                                {m_PopupConfirm, m_PopupNotEnoughMoney, nullptr});
            break;
        case UnlockType::UnlockIap:
            if (IAPManager* store = IAPManager::THIS.get()) {
                store->BuyProductID(iapEnum);
            } else {
                engine::Log::Error("Versus locked-fighter popup: no store client to buy from");
            }
            break;
        default:
            break;
    }
}
