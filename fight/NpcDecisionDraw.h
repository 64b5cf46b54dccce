#pragma once

#include "core/tuning/DecisionData.h"

// The random parts of the computer opponent's decisions: the range of the weighted roll,
// the exact-answer chance and the bound on re-draws.
class NpcDecisionDraw {
public:
    // A draw that meets no state passing its test this often in one call gives Thinking.
    static constexpr int kMaxDraws = 32;
    // The PVP roll range falls by 4 a level and stops falling here, where it is still 4.
    static constexpr int kLastPvpLevel = 34;

    // N of the roll 0 <= r < N.
    static int RollRange(bool isPvp, int currentAI);
    // Chance in percent of an exact answer: 20 + 8 x level, compared as r <= chance.
    static bool IsExact(int currentAI);
};
