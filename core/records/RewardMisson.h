#pragma once

#include "core/records/RewardType.h"
#include "engine/json/Record.h"

// One reward line of a quest or achievement; an achievement pays it per tier.
struct RewardMisson {
    RewardType rewardType = RewardType::Gold;
    float valueReward = 0;

    ENGINE_RECORD(rewardType, valueReward);
};
