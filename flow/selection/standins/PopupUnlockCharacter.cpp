/*
 * Unlocks the fighter or custom class it is given, saves the change, and on confirm brings the
 * open selection screens up to date. SetData must run first, since the confirm button decides by
 * the id stored there.
 */
#include "flow/selection/standins/PopupUnlockCharacter.h"

#include <string>

#include "core/ObjectPooling.h"
#include "engine/core/Log.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "flow/selection/ChooseFighter/ScrollController.h"
#include "flow/selection/Collections/ScrollController.h"
#include "flow/selection/PopupConfirm.h"
#include "flow/selection/ScrollVesus/ScrollController.h"
#include "flow/selection/SelectionServices.h"

namespace {

// The highest id treated as a roster fighter: 188 takes the roster path, 189 the custom class
// path.
constexpr int kLastRosterId = 188;

}  // namespace

void PopupUnlockCharacter::SetData(int id) {
    idCharacter = id;
    ObjectPooling* hub = SelectionServices::Hub();
    if (!hub) return;
    ElementDataCharacter* record = hub->GetDataCollectElementById(id);
    if (!record) {
        engine::Log::Error("Unlock celebration: no collection record for fighter " + std::to_string(id));
        return;
    }
    if (id > kLastRosterId) {
        if (lcName) lcName->SetParameterValue("value", PopupConfirm::CustomClassLabel(id));
        record->unlockType = UnlockType::None;
        hub->SaveCustomData();
        return;
    }
    if (lcName) {
        const auto stats = hub->dataCharacter.GetPrivateData(id);
        // Missing stats only blank the name; the unlock below still goes ahead.
        lcName->SetParameterValue("value", stats ? stats->strName : "");
    }
    // Cleared before the sort, the pack check and the saves, so that they work on the unlocked
    // record.
    record->unlockType = UnlockType::None;
    hub->SortListDataCharacter();
    hub->CheckIsPackBoughtWhenOpenCharacter(id);
    hub->SaveCollectionData();
    hub->SaveUserEmpty();
}

void PopupUnlockCharacter::Button_Confirm_Stop_Particle() {
    SelectionServices::BackClick();
    // Custom classes end here: the sort and the screen refreshes below are for roster fighters.
    if (idCharacter > kLastRosterId) return;
    if (ObjectPooling* hub = SelectionServices::Hub()) hub->SortListDataCharacter();
    if (auto* collection = UICanvas::Collections::ScrollController::THIS.get()) collection->Reload_Data();
    if (auto* versus = UICanvas::ScrollVesus::ScrollController::THIS.get()) versus->UnlockNewCharacter();
    if (auto* choose = UICanvas::ChooseFighter::ScrollController::THIS.get()) choose->UnlockNewCharacter();
}
