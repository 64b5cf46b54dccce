#pragma once

#include "modes/standins/ResultScreenStandIn.h"

// Stands in for the survival result screen until the game-mode work replaces it: it records
// the calls of the match controller and shows its panel.
class WinLoseSurvivalController : public ResultScreenStandIn {
public:
    void ShowLose();
    // The buff pick between rounds is skipped, so the run goes on without a pause.
    void ShowPanelPickSkill();
    void Claim() override;

protected:
    void Register() override;
};
