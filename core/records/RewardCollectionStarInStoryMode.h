#pragma once

#include <vector>

#include "core/records/RewardElement.h"
#include "engine/json/Record.h"

// The star milestones of one story chapter, at 18, 36 and 54 stars.
struct RewardCollectionStarInStoryMode {
    float totalStarsCollected = 0;
    std::vector<RewardElement> rewardSteps;
    std::vector<bool> isClaimeds;
    std::vector<bool> isCanClaims;

    ENGINE_RECORD(totalStarsCollected, rewardSteps, isClaimeds, isCanClaims);
};
