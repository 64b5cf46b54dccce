/*
 * Steps through the reward days by position. Set_Claim_Reward claims the current day but does not
 * move on; SetNextDay advances the position and makes the new day available.
 */
#include "core/records/DailyRewardData.h"

#include "engine/core/Log.h"
#include "engine/os/OS.h"

std::string DailyRewardData::CreationTime() { return engine::OS::Now().ToString(); }

DayReward* DailyRewardData::GetDayReward() {
    if (dayCurrent < 0 || dayCurrent >= static_cast<int>(listDay.size())) {
        engine::Log::Error("DailyRewardData: no day at position " + std::to_string(dayCurrent) + " of " +
                           std::to_string(listDay.size()));
        return nullptr;
    }
    return &listDay[dayCurrent];
}

void DailyRewardData::Set_Claim_Reward() {
    if (DayReward* day = GetDayReward()) day->Claim();
    // Written even when no day was left to claim.
    dayLast = engine::OS::Now().ToString();
}

void DailyRewardData::SetNextDay() {
    ++dayCurrent;
    // Stepping past the end opens nothing: with 7 days, position 7 makes GetDayReward log an error
    // and return null.
    if (dayCurrent >= 0 && dayCurrent < static_cast<int>(listDay.size())) listDay[dayCurrent].SetAvailabel();
}
