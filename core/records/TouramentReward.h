#pragma once

#include <vector>

#include "core/records/ModeTouramentReward.h"
#include "engine/json/Record.h"

// The tournament rewards, indexed by the value of TouramentData::currentDifficult.
struct TouramentReward {
    std::vector<ModeTouramentReward> listModeTouramentReward;

    ENGINE_RECORD(listModeTouramentReward);
};
