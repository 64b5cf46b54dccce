/*
 * Fills GameManager's PVP slot, shows a win or a loss on one panel and only records the two ads
 * calls. Claim clears isPvpLoadPanel, where the story and versus screens set their flags, then
 * runs the shared claim step.
 */
#include "modes/standins/WinLosePVP.h"

#include "core/ObjectPooling.h"
#include "flow/GameManager.h"
#include "flow/loading/ManagerFightMode.h"

void WinLosePVP::Register() { GameManager::WinLosePVP = this; }

void WinLosePVP::ShowWin() { ShowResult("ShowWin"); }

void WinLosePVP::ShowLose() { ShowResult("ShowLose"); }

void WinLosePVP::WatchAdsIncreaseResource() { Record("WatchAdsIncreaseResource"); }

void WinLosePVP::ClickClaim() { Record("ClickClaim"); }

void WinLosePVP::Claim() {
    if (ManagerFightMode* holder = ObjectPooling::ManagerFightMode.get()) holder->isPvpLoadPanel = false;
    ResultScreenStandIn::Claim();
}
