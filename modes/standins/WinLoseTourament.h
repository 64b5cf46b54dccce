#pragma once

#include "modes/standins/ResultScreenStandIn.h"

// Stands in for the tournament revive offer until the game-mode work replaces it: it records
// the calls of the match controller and shows its panel.
class WinLoseTourament : public ResultScreenStandIn {
public:
    void ShowFirstDie();
    void Claim() override;

protected:
    void Register() override;
};
