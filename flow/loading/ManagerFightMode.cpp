/*
 * Registers one shared holder for the match kind and chooses which versus result to show. While
 * isFirstDiePlayer is true the revive offer is skipped; ResetVersusData and ReplayVersus clear it
 * for the next match.
 */
#include "flow/loading/ManagerFightMode.h"

#include "core/ObjectPooling.h"
#include "engine/core/Log.h"
#include "fight/PowerBoostController.h"
#include "flow/GameManager.h"
#include "modes/versus/WinLoseVersusController.h"

void ManagerFightMode::Start() {
    if (!ObjectPooling::ManagerFightMode) {
        ObjectPooling::ManagerFightMode = this;
    } else if (ObjectPooling::ManagerFightMode.get() != this) {
        // Removes only this component; its object stays.
        engine::Destroy(this);
    }
    fightMode = FightMode::StoryMode;
}

void ManagerFightMode::SetWinVersusMode(bool isPlayerWin, bool isShowFirstDie) {
    WinLoseVersusController* screen = GameManager::WinLoseVersus.get();
    if (!screen) {
        engine::Log::Error("Versus result: no versus result screen in this scene");
        return;
    }
    // The offer comes before the result. A loss with isShowFirstDie set shows the offer while the
    // flag is false, and the lose screen once it is true.
    if (isShowFirstDie && !isFirstDiePlayer) {
        screen->ShowFirstDie();
    } else if (isPlayerWin) {
        screen->ShowWin();
    } else {
        screen->ShowLose();
    }
}

void ManagerFightMode::ResetVersusData() {
    if (PowerBoostController* boost = ObjectPooling::PowerBoost.get()) boost->ResetBoost();
    if (ObjectPooling* hub = ObjectPooling::THIS.get()) {
        hub->ResetVersusIdChar();
        hub->idNpcChoose = 0;
    }
    isFirstDiePlayer = false;
}
