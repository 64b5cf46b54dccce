#pragma once

#include "core/records/RewardElement.h"
#include "engine/json/Record.h"

enum class DailyRewardState {
    UNCLAIMED_AVAILABLE = 0,    // the day to claim next
    UNCLAIMED_UNAVAILABLE = 1,  // a later day
    CLAIMED = 2,
};

// One day of the daily login reward.
class DayReward {
public:
    int idDay = 0;
    RewardElement reward;
    DailyRewardState rewardState = DailyRewardState::UNCLAIMED_UNAVAILABLE;

    ENGINE_RECORD(idDay, reward, rewardState);

    void Claim() { rewardState = DailyRewardState::CLAIMED; }
    void SetAvailabel() { rewardState = DailyRewardState::UNCLAIMED_AVAILABLE; }
};
