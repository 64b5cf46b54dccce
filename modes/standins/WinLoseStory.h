#pragma once

#include <vector>

#include "modes/standins/ResultScreenStandIn.h"

// Stands in for the story result screen until the game-mode work replaces it: it records
// the calls of the match controller and shows its panel.
class WinLoseStory : public ResultScreenStandIn {
public:
    // missions: the three mission results, 0 or 1.
    void ShowWin(const std::vector<int>& missions);
    void ShowFirstDie();
    void Claim() override;

protected:
    void Register() override;
};
