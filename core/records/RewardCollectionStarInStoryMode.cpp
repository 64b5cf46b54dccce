/*
 * Adds stars to a chapter's total, turns the total into claimable milestones and has the data hub
 * save the story.
 */
#include "core/records/RewardCollectionStarInStoryMode.h"

#include <algorithm>
#include <string>

#include "core/ObjectPooling.h"
#include "engine/core/Log.h"

void RewardCollectionStarInStoryMode::AddStar(float numberStar) {
    engine::Log::Info("Add Star: " + std::to_string(numberStar));
    totalStarsCollected += numberStar;
    // 40 stars give 40 / 18 = 2, so entries 0 and 1 are set; the cap keeps 72 stars, which give 4,
    // inside the three entries.
    const int reached = std::min(static_cast<int>(totalStarsCollected) / kStarsPerMilestone, kMilestones);
    // A record saved with short lists still takes its milestones.
    if (static_cast<int>(isCanClaims.size()) < kMilestones) isCanClaims.resize(kMilestones, false);
    for (int k = 0; k < reached; ++k) isCanClaims[static_cast<size_t>(k)] = true;
    if (ObjectPooling* hub = ObjectPooling::THIS.get()) {
        hub->SaveStoryData();
    } else {
        engine::Log::Error("Story stars: no data hub; the chapter's stars are not saved");
    }
}
