#include "modes/standins/WinLoseTourament.h"

#include "flow/GameManager.h"
#include "modes/standins/TouramentOperations.h"

void WinLoseTourament::Register() { GameManager::WinLoseTourament = this; }

void WinLoseTourament::ShowFirstDie() { ShowResult("ShowFirstDie"); }

void WinLoseTourament::WatchAdsRewapwnHp() { Revive("WatchAdsRewapwnHp"); }

void WinLoseTourament::Claim() {
    // No revive is offered here, so leaving the offer loses the wave.
    TouramentOperations::SetWinLose(false);
    ResultScreenStandIn::Claim();
}
