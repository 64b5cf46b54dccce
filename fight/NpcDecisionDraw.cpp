/*
 * Turns the opponent's level into a roll range and an exact-answer draw, keeping no state between
 * calls.
 */
#include "fight/NpcDecisionDraw.h"

#include <algorithm>

#include "engine/core/Random.h"

int NpcDecisionDraw::RollRange(bool isPvp, int currentAI) {
    if (!isPvp) return 100;
    // Level 10 gives 100, as outside PVP; the clamp keeps the range within 4 to 140.
    return 140 - 4 * std::min(std::max(currentAI, 0), kLastPvpLevel);
}

bool NpcDecisionDraw::IsExact(int currentAI) { return engine::Random::Range(0, 100) <= 20 + 8 * currentAI; }
