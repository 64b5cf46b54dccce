#pragma once

#include "modes/standins/ResultScreenStandIn.h"

// Stands in for the survival result screen until the game-mode work replaces it: it records
// the calls of the match controller and of the ads controller and shows its panel; the
// tripling pays nothing yet.
class WinLoseSurvivalController : public ResultScreenStandIn {
public:
    void ShowLose();
    // The buff pick between rounds is skipped, so the run goes on without a pause.
    void ShowPanelPickSkill();
    void Claim() override;
    // The ads controller's call once the tripling video is watched.
    void WatchAdsIncreaseResource();

protected:
    void Register() override;
};
