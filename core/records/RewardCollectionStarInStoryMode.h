#pragma once

#include <vector>

#include "core/records/RewardElement.h"
#include "engine/json/Record.h"

// The star milestones of one story chapter, at 18, 36 and 54 stars.
struct RewardCollectionStarInStoryMode {
    static constexpr int kStarsPerMilestone = 18;
    static constexpr int kMilestones = 3;

    float totalStarsCollected = 0;
    std::vector<RewardElement> rewardSteps;
    std::vector<bool> isClaimeds;
    std::vector<bool> isCanClaims;

    ENGINE_RECORD(totalStarsCollected, rewardSteps, isClaimeds, isCanClaims);

    // Adds the stars a level earned beyond its previous best, marks every milestone the new
    // total reaches (a reached one stays reached) and saves the story record.
    void AddStar(float numberStar);
};
