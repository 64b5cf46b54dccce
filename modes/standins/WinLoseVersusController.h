#pragma once

#include "modes/standins/ResultScreenStandIn.h"

// Stands in for the versus result screen until the game-mode work replaces it: it records
// the calls of the match controller and shows its panel.
class WinLoseVersusController : public ResultScreenStandIn {
public:
    void ShowWin();
    void ShowLose();
    void ShowFirstDie();
    void Claim() override;

protected:
    void Register() override;
};
