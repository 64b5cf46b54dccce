#pragma once

#include <vector>

#include "core/records/ModeNpc.h"
#include "engine/json/Record.h"

// The tournament champion's reward at one difficulty.
struct ModeTouramentReward {
    std::vector<ModeNpc> listModeNpc;
    int goldReward = 0;
    int gemsReward = 0;

    ENGINE_RECORD(listModeNpc, goldReward, gemsReward);
};
