#pragma once

#include <string>
#include <vector>

#include "core/records/DayReward.h"
#include "engine/json/Record.h"

// The daily login reward table (key "DailyReward"), claimed one day at a time, in order.
class DailyRewardData {
public:
    std::vector<DayReward> listDay;
    int dayCurrent = 0;  // equals the number of days once every day is claimed
    // Round-trip date text of the last claim or counted login; a new record holds its
    // creation time.
    std::string dayLast = CreationTime();

    ENGINE_RECORD(listDay, dayCurrent, dayLast);

    // The day to claim next, or null once every day is claimed.
    DayReward* GetDayReward();
    void Set_Claim_Reward();
    void SetNextDay();

private:
    static std::string CreationTime();
};
