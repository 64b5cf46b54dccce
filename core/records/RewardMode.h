#pragma once

#include "engine/json/Record.h"

// One difficulty's versus reward.
struct RewardMode {
    int rewardGolds = 0;
    int rewardGems = 0;

    ENGINE_RECORD(rewardGolds, rewardGems);
};
