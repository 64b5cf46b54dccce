/*
 * Prepares a locked fighter's popup and then opens it. The id is stored before the button text is
 * filled in, because that step looks the fighter up by it.
 */
#include "flow/selection/standins/PopupTrialUnlockVersus.h"

#include "core/ObjectPooling.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "engine/ui/Localize.h"
#include "flow/selection/FighterInfoCard.h"
#include "flow/selection/ScrollVesus/ScrollController.h"
#include "flow/selection/SelectionServices.h"
#include "services/AdsController.h"

void PopupTrialUnlockVersus::OpenPopup(int id) {
    idCharacter = id;
    const auto* versus = UICanvas::ScrollVesus::ScrollController::THIS.get();
    // Of the modes only versus can offer the trial, and there isWatchAdsTrial must still be false
    // and isChoosePlayer true.
    const bool canTrial = SelectionServices::CurrentFightMode() == FightMode::VersusMode && versus &&
                          !versus->isWatchAdsTrial && versus->isChoosePlayer;
    if (objTrial) objTrial->SetActive(canTrial);
    SetupInforBtnGreen();
    OpenPanel(1, false);
}

void PopupTrialUnlockVersus::SetupInforBtnGreen() {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    const ElementDataCharacter* record = hub ? hub->GetDataCollectElementById(idCharacter) : nullptr;
    // Without a record, or with another unlock type, the label and its numbers stay as they were;
    // the popup opens all the same.
    if (!record || record->unlockType != UnlockType::UnlockAds) return;
    if (lcUnlock) lcUnlock->SetTerm("UnlockByAds");
    if (lcParamUnlock) {
        lcParamUnlock->SetParameterValue("current", FighterInfoCard::Number(record->numberWatchedAds), false);
        lcParamUnlock->SetParameterValue("value", FighterInfoCard::Number(record->valueUnlock));
    }
}

void PopupTrialUnlockVersus::ClickTrial() { AdsController::RequestRewardedAd(TypeAds::Trial); }
