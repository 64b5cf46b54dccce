/*
 * Fills GameManager's versus slot. Win, loss and first death share one panel; a watched revive
 * video hides it and heals the fighter, and the other two ads calls are only recorded.
 */
#include "modes/standins/WinLoseVersusController.h"

#include "core/ObjectPooling.h"
#include "flow/GameManager.h"
#include "flow/loading/ManagerFightMode.h"

void WinLoseVersusController::Register() { GameManager::WinLoseVersus = this; }

void WinLoseVersusController::ShowWin() { ShowResult("ShowWin"); }

void WinLoseVersusController::ShowLose() { ShowResult("ShowLose"); }

void WinLoseVersusController::ShowFirstDie() { ShowResult("ShowFirstDie"); }

void WinLoseVersusController::WatchAdsRewapwnHp() { Revive("WatchAdsRewapwnHp"); }

void WinLoseVersusController::WatchAdsIncreaseResource() { Record("WatchAdsIncreaseResource"); }

void WinLoseVersusController::ClickClaim() { Record("ClickClaim"); }

void WinLoseVersusController::Claim() {
    if (ManagerFightMode* holder = ObjectPooling::ManagerFightMode.get()) {
        // The reset runs before the flag is set, so isVersusLoadPanel ends up true whatever
        // ResetVersusData does to it.
        holder->ResetVersusData();
        holder->isVersusLoadPanel = true;
    }
    ResultScreenStandIn::Claim();
}
