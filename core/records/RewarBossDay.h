#pragma once

#include <vector>

#include "core/records/RewardWithPercent.h"
#include "engine/json/Record.h"

// The four reward boxes of one boss number, for 75 %, 50 %, 25 % and 0 % health.
struct RewarBossDay {
    std::vector<RewardWithPercent> listRewardBossPercent;

    ENGINE_RECORD(listRewardBossPercent);
};
