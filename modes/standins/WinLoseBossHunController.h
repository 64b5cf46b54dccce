#pragma once

#include "modes/standins/ResultScreenStandIn.h"

// Stands in for the boss-hunt result screen until the game-mode work replaces it: it records
// the calls of the match controller and shows its panel.
class WinLoseBossHunController : public ResultScreenStandIn {
public:
    void ShowBossClear();
    void ShowLose();
    void Claim() override;

protected:
    void Register() override;
};
