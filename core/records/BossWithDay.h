#pragma once

#include <vector>

#include "core/records/CharacterPrivateData.h"
#include "engine/json/Record.h"

// One weekday's six bosses and their hunting times.
struct BossWithDay {
    std::vector<CharacterPrivateData> listPrivateBossData;
    std::vector<int> listMinuteResetBoss;  // minutes

    ENGINE_RECORD(listPrivateBossData, listMinuteResetBoss);
};
