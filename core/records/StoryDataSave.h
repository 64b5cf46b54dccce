#pragma once

#include <vector>

#include "core/records/CharacterID.h"
#include "core/records/RewardCollectionStarInStoryMode.h"
#include "engine/json/Record.h"

// The player's story progress (key "StoryData").
struct StoryDataSave {
    CharacterID characterSelect = CharacterID::None;  // the story pick slot
    int maxIndexOpen = 0;
    int currentMapOpen = 0;
    std::vector<int> listStars;                                                        // per level, best stars 0 to 3
    std::vector<bool> isFirstWins;                                                     // per level, won at least once
    std::vector<RewardCollectionStarInStoryMode> listRewardCollectionStarInStoryMode;  // per chapter

    ENGINE_RECORD(characterSelect, maxIndexOpen, currentMapOpen, listStars, isFirstWins,
                  listRewardCollectionStarInStoryMode);
};
