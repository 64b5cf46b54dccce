#pragma once

#include "core/records/RewardType.h"
#include "engine/json/Record.h"

// One reward line of an in-app product.
struct RewardIap {
    RewardType rewardType = RewardType::Gold;
    int valueReward = 0;  // for Character the CharacterID
    int valueBonus = 0;   // added for the convenient, coin and gem packs

    ENGINE_RECORD(rewardType, valueReward, valueBonus);
};
