#pragma once

#include <vector>

#include "core/records/RewardMode.h"
#include "engine/json/Record.h"

// The versus rewards, indexed by the ModeNpc value of the difficulty.
struct VersusReward {
    std::vector<RewardMode> listReward;

    ENGINE_RECORD(listReward);
};
