#pragma once

#include <vector>

#include "modes/standins/ResultScreenStandIn.h"

// Stands in for the story result screen until the game-mode work replaces it: it records
// the calls of the match controller and of the ads controller and shows its panel; the
// revive brings the player back, the tripling and the plain claim pay nothing yet.
class WinLoseStory : public ResultScreenStandIn {
public:
    // missions: the three mission results, 0 or 1.
    void ShowWin(const std::vector<int>& missions);
    void ShowFirstDie();
    void Claim() override;
    // The ads controller's calls: the revive video watched, the tripling video watched,
    // and the plain claim when no tripling video could be shown.
    void WatchAdsRewapwnHp();
    void WatchAdsIncreaseResource();
    void ClickNothank();

protected:
    void Register() override;
};
