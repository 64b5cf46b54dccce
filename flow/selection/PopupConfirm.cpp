/*
 * Carries a purchase from the question to the payment. SetText copies the fighter's records and
 * fills in the message; ConfirmUnlock then works from those copies alone, so SetText has to be
 * called first. Confirming tells the custom hero panel if it is showing, logs the event, takes the
 * price and passes the fighter's id to the celebration popup.
 */
#include "flow/selection/PopupConfirm.h"

#include "core/ObjectPooling.h"
#include "economy/currency/CoinGemController.h"
#include "economy/popups/PopupUnlockCharacter.h"
#include "economy/customhero/CustomHeroPanel.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "flow/selection/FighterInfoCard.h"
#include "services/AnalyticsEvents.h"
#include "services/AnalyticsLogEvent.h"

void PopupConfirm::SetText(const ElementDataCharacter& m_cacheElement,
                           const CharacterPrivateData& m_newCharacterPrivateData) {
    cacheElement = m_cacheElement;
    newCharacterPrivateData = m_newCharacterPrivateData;
    if (!lcInfor) return;
    lcInfor->SetParameterValue("value", FighterInfoCard::Number(cacheElement.valueUnlock), false);
    // A record without a name takes the label of its class instead, so id 193 reads "Pirate
    // Class".
    const std::string name = newCharacterPrivateData.strName.empty()
                                 ? CustomClassLabel(static_cast<int>(cacheElement.name))
                                 : newCharacterPrivateData.strName;
    lcInfor->SetParameterValue("name", name, false);
    // The icon parameter is "0" for gold and "1" for gems; other unlock types leave it untouched.
    if (cacheElement.unlockType == UnlockType::UnlockCoin) lcInfor->SetParameterValue("iconResource", "0", false);
    if (cacheElement.unlockType == UnlockType::UnlockGems) lcInfor->SetParameterValue("iconResource", "1", false);
    lcInfor->SetParameterValue("value", FighterInfoCard::Number(cacheElement.valueUnlock));
}

void PopupConfirm::ConfirmUnlock() {
    if (customHeroPanel && customHeroPanel->cgThis && customHeroPanel->cgThis->IsFullyShown()) {
        customHeroPanel->ConfirmUnlockNewClass();
    }
    if (::AnalyticsLogEvent* analytics = ObjectPooling::AnalyticsLogEvent.get()) {
        analytics->LogEventWithString(AnalyticsEvents::CharacterUnlocked(cacheElement.name));
    }
    const UnlockType price = cacheElement.unlockType;
    // Only gold and gem prices are paid here. Any other unlock type ends at this point, with no
    // charge and no celebration.
    if (price != UnlockType::UnlockCoin && price != UnlockType::UnlockGems) return;
    CoinGemController* counters = CoinGemController::THIS.get();
    // Without the counters nothing can be charged, so the method stops before the celebration,
    // which is the step that unlocks the fighter.
    if (!counters) {
        engine::Log::Error("PopupConfirm: no currency counters to pay with; the fighter stays locked");
        return;
    }
    if (price == UnlockType::UnlockCoin) {
        // The counters take a signed change, so a price of 500 is passed as -500.
        counters->Change_Gold(-cacheElement.valueUnlock);
    } else {
        counters->Change_Gem(-cacheElement.valueUnlock);
    }
    if (!popupUnlockCharacter) {
        engine::Log::Error("PopupConfirm: no unlock celebration; the fighter stays locked");
        return;
    }
    popupUnlockCharacter->OpenPanel(0, true);
    popupUnlockCharacter->SetData(static_cast<int>(cacheElement.name));
}

std::string PopupConfirm::CustomClassLabel(int id) {
    // Each class covers two neighbouring ids, the odd one first. The collection screen's formula 2
    // * indexClass + 190 lands on the even one: class index 1 gives 192, labelled "Ninja Class".
    switch (id) {
        case 189:
        case 190:
            return "Kestrava Class";
        case 191:
        case 192:
            return "Ninja Class";
        case 193:
        case 194:
            return "Pirate Class";
        case 195:
        case 196:
            return "Super Hero Class";
        case 197:
        case 198:
            return "God Class";
        default:
            return "";
    }
}
