/*
 * Fills GameManager's survival slot; only a loss opens the panel, while the skill pick and the
 * tripling video are just recorded. Claim clears isSurvivalLoadPanel on the holder, if present,
 * before the shared claim step.
 */
#include "modes/standins/WinLoseSurvivalController.h"

#include "core/ObjectPooling.h"
#include "flow/GameManager.h"
#include "flow/loading/ManagerFightMode.h"

void WinLoseSurvivalController::Register() { GameManager::WinLoseSurvival = this; }

void WinLoseSurvivalController::ShowLose() { ShowResult("ShowLose"); }

void WinLoseSurvivalController::ShowPanelPickSkill() { Record("ShowPanelPickSkill"); }

void WinLoseSurvivalController::WatchAdsIncreaseResource() { Record("WatchAdsIncreaseResource"); }

void WinLoseSurvivalController::Claim() {
    if (ManagerFightMode* holder = ObjectPooling::ManagerFightMode.get()) holder->isSurvivalLoadPanel = false;
    ResultScreenStandIn::Claim();
}
