#pragma once

#include "core/records/RewardType.h"
#include "engine/json/Record.h"

// One reward line.
struct RewardElement {
    RewardType typeReward = RewardType::Gold;
    int valueReward = 0;  // an amount, or for Character the fighter's CharacterID

    RewardElement() = default;
    RewardElement(RewardType type, int value) : typeReward(type), valueReward(value) {}

    ENGINE_RECORD(typeReward, valueReward);
};
