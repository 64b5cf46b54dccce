#pragma once

#include <vector>

#include "core/records/BossWithDay.h"
#include "core/records/RewarBossDay.h"
#include "engine/json/Record.h"

// The boss hunt's asset: bosses per weekday (Monday first) and rewards per boss number.
struct BossData {
    std::vector<BossWithDay> listBossInWeakend;
    std::vector<RewarBossDay> listRewardBossIndexOfDay;
    std::vector<int> listNumberTicketSkip;
    std::vector<int> totalRewardGold;
    std::vector<int> totalRewardGem;
    std::vector<int> totalRewardTicket;

    ENGINE_RECORD(listBossInWeakend, listRewardBossIndexOfDay, listNumberTicketSkip, totalRewardGold, totalRewardGem,
                  totalRewardTicket);
};
