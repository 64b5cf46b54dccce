/*
 * Handles the back step from a decided bracket: clear it, open the fighter selection, then reset
 * the header.
 */
#include "modes/standins/home/TouramentController.h"

#include "core/ObjectPooling.h"
#include "engine/core/Log.h"
#include "flow/home/ClassStack.h"
#include "flow/home/MainMenuCanvas.h"
#include "modes/standins/TouramentOperations.h"

namespace {

// SetWinLose adds one per result, so a cleared bracket gets here after four of them: 0, 1, 2, 3,
// 4.
constexpr int kDecidedWave = 4;

}  // namespace

void TouramentController::BackClickTourament() {
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub || hub->touramentData.wave != kDecidedWave) return;
    TouramentOperations::ClearTourament();
    MainMenuCanvas* home = ObjectPooling::MainMenu.get();
    if (home && home->chooseFightCharacterPanel) {
        home->chooseFightCharacterPanel->OpenPanel(ClassStack::kPage, true);
    } else {
        engine::Log::Error("Tournament back: no fighter selection to open");
    }
    // Runs even when the selection could not open, because the bracket is already cleared by then.
    ChangeDifficult();
}

void TouramentController::ChangeDifficult() { ++headerResets; }
