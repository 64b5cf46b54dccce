/*
 * Fills GameManager's boss-hunt slot and shows both outcomes on the same panel. Claim sets
 * isBossHunLoadPanel on the fight-mode holder, if there is one, before the shared claim step.
 */
#include "modes/standins/WinLoseBossHunController.h"

#include "core/ObjectPooling.h"
#include "flow/GameManager.h"
#include "flow/loading/ManagerFightMode.h"

void WinLoseBossHunController::Register() { GameManager::WinLoseBossHun = this; }

void WinLoseBossHunController::ShowBossClear() { ShowResult("ShowBossClear"); }

void WinLoseBossHunController::ShowLose() { ShowResult("ShowLose"); }

void WinLoseBossHunController::Claim() {
    if (ManagerFightMode* holder = ObjectPooling::ManagerFightMode.get()) holder->isBossHunLoadPanel = true;
    ResultScreenStandIn::Claim();
}
