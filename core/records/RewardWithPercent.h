#pragma once

#include <vector>

#include "core/records/RewardElement.h"
#include "engine/json/Record.h"

// One boss-hunt reward box: by position [0] gold, [1] gems, [2] tickets.
struct RewardWithPercent {
    std::vector<RewardElement> listRewardElement;

    ENGINE_RECORD(listRewardElement);
};
