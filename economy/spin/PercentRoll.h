#pragma once

#include <vector>

#include "core/records/RewardType.h"
#include "engine/json/Record.h"

// One slot of the lucky wheel: the band of rolls (0 to 1039) that lands on it and its prize.
struct PercentRoll {
    std::vector<int> minMaxPercent;  // [0] the lowest roll of the band, [1] the first roll past it
    RewardType rewardSpin = RewardType::Gold;
    int valueReward = 0;  // an amount, or for Character the fighter id

    ENGINE_RECORD(minMaxPercent, rewardSpin, valueReward);

    bool Holds(int roll) const {
        return minMaxPercent.size() >= 2 && minMaxPercent[0] <= roll && roll < minMaxPercent[1];
    }
};
