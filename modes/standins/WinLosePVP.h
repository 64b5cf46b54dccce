#pragma once

#include "modes/standins/ResultScreenStandIn.h"

// Stands in for the online (PVP) result screen until the online work replaces it: it records
// the calls of the match controller and of the ads controller and shows its panel; the
// tripling and the plain claim pay nothing yet.
class WinLosePVP : public ResultScreenStandIn {
public:
    void ShowWin();
    void ShowLose();
    void Claim() override;
    // The ads controller's calls: the tripling video watched, and the plain claim when no
    // tripling video could be shown.
    void WatchAdsIncreaseResource();
    void ClickClaim();

protected:
    void Register() override;
};
