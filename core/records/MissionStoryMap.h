#pragma once

#include <utility>
#include <vector>

#include "engine/json/Record.h"

// The mission results of one story level: three entries, 1 when earned in a won fight.
struct MissionStoryMap {
    std::vector<int> saveMissionStars;

    MissionStoryMap() = default;
    explicit MissionStoryMap(std::vector<int> missions) : saveMissionStars(std::move(missions)) {}

    ENGINE_RECORD(saveMissionStars);
};
