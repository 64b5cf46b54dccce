#pragma once

#include "engine/json/EnumNames.h"

// The computer opponent's difficulty; also the row of the versus and tournament rewards.
enum class ModeNpc {
    Easy = 0,
    Normal = 1,
    Hard = 2,
    Extreme = 3,
    Training = 4,
    Real = 5,
};

// Analytics events carry the member name ("VERSUS_WINS_MODE_Hard").
ENGINE_ENUM_NAMES(ModeNpc, Easy, Normal, Hard, Extreme, Training, Real);
