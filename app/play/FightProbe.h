#pragma once

#include <optional>

#include "app/play/FightSnapshot.h"

// Reads the running fight from the live game: in the scene "GamePlay", the match
// controller, the player's fighter and the computer opponent. Empty in any other frame.
class FightProbe {
public:
    static std::optional<FightSnapshot> Read();
};
