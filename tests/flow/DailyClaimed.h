#pragma once

#include "core/ObjectPooling.h"
#include "core/hub/RecordStore.h"
#include "engine/json/Json.h"

namespace flowtest {

// Today's login reward is claimed already, so the home screen starts without the daily
// reward's popup on its stack.
inline void ClaimTodaysDailyReward(ObjectPooling& hub) {
    DailyRewardData& record = hub.m_dailyRewardData;
    record.Set_Claim_Reward();
    record.SetNextDay();
    RecordStore::Write(ObjectPooling::kDailyReward, engine::Json::Write(record));
}

}  // namespace flowtest
