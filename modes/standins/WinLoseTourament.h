#pragma once

#include "modes/standins/ResultScreenStandIn.h"

// Stands in for the tournament revive offer until the game-mode work replaces it: it records
// the calls of the match controller and of the ads controller and shows its panel; the
// revive brings the player back.
class WinLoseTourament : public ResultScreenStandIn {
public:
    void ShowFirstDie();
    void Claim() override;
    // The ads controller's call once the revive video is watched.
    void WatchAdsRewapwnHp();

protected:
    void Register() override;
};
