#pragma once

#include <string>
#include <vector>

#include "core/records/SurvivalData.h"

// Stands in for the survival data's WatchedVideo (the buff pick after its video) until the
// game-mode work adds it to the record: the call is recorded, no buff is applied.
class SurvivalBuffVideo {
public:
    static void WatchedVideo(SurvivalData& data);
    // The calls since the engine's last reset.
    static const std::vector<std::string>& calls();
};
