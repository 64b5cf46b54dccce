#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/play/FightSnapshot.h"

// A PVP fight's result as its screen shows it: won or lost, the opponent as presented (its
// name and points, and whether the game server gave it or it came from the game's list of
// fake opponents), the player's points before and after the fight, the reward a win pays
// (after a tripling video, the tripled amounts) and whether the claim has paid it.
struct PvpResultView {
    Identity screen;  // the result screen's: one per PVP fight
    bool won = false;
    std::string opponent;
    int64_t opponentPoints = 0;
    bool opponentReal = false;
    int64_t pointsBefore = 0;
    int64_t pointsAfter = 0;
    int gold = 0;
    int gems = 0;
    bool claimed = false;
};

// Reads the PVP result screen of the fight scene: empty unless it shows a win or a loss.
class PvpProbe {
public:
    static std::optional<PvpResultView> Read();
};
