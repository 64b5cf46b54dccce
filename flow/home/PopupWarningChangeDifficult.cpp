/*
 * Settles the mismatch between a drop-down that already shows a new difficulty and a running
 * bracket that still holds the old one. ClickYes clears the bracket and stores the drop-down's
 * value; ClickNo puts the stored value back into the drop-down. Both then step back through the
 * home screen's stack, onto which OpenPanel pushed the popup.
 */
#include "flow/home/PopupWarningChangeDifficult.h"

#include "core/ObjectPooling.h"
#include "engine/core/Log.h"
#include "engine/ui/Dropdown.h"
#include "flow/SoundManager.h"
#include "flow/home/ClassStack.h"
#include "flow/home/MainMenuCanvas.h"
#include "flow/home/SelectModeController.h"
#include "modes/tournament/TouramentController.h"

namespace {

void CloseThroughHome() {
    if (MainMenuCanvas* home = ObjectPooling::MainMenu.get()) {
        home->BackClick();
    } else {
        engine::Log::Error("Difficulty warning: no home screen to close through");
    }
}

}  // namespace

void PopupWarningChangeDifficult::OpenPanel(int, bool) {
    if (MainMenuCanvas* home = ObjectPooling::MainMenu.get()) {
        home->PushStack(cgThis, ClassStack::kPopup, "", false);
    } else {
        engine::Log::Error("Difficulty warning: no home screen registered");
    }
}

void PopupWarningChangeDifficult::ClickYes() {
    SoundManager::PlayRegisteredFX(&SoundManager::clickButtonPopup);
    ObjectPooling* hub = ObjectPooling::THIS.get();
    // Leaves the popup open and the bracket untouched, whereas ClickNo closes even without a hub.
    if (!hub || !dropDownDifficult) {
        engine::Log::Error("Difficulty warning: no data hub or difficulty drop-down");
        return;
    }
    hub->touramentData.ClearTourament();
    if (touramentController) touramentController->ChangeDifficult();
    if (selectmode) selectmode->ChangeInforDifficultTourament();
    // Stored after ClearTourament, so the new choice stands whatever the clearing resets.
    hub->touramentData.currentDifficult = static_cast<ModeNpc>(dropDownDifficult->value());
    CloseThroughHome();
}

void PopupWarningChangeDifficult::ClickNo() {
    SoundManager::PlayRegisteredFX(&SoundManager::clickButtonPopup);
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    if (hub && dropDownDifficult) dropDownDifficult->SetValue(static_cast<int>(hub->touramentData.currentDifficult));
    CloseThroughHome();
}
