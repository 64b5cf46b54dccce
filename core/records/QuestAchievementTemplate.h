#pragma once

#include <string>

#include "core/records/DataQuestAchievement.h"
#include "engine/json/Record.h"

// The template quest and achievement lists (titles, targets, rewards) that a first run
// stores, as the data asset holds them.
struct QuestAchievementTemplate {
    inline static const std::string kAssetPath = "data/QuestAchievementData";

    DataQuestAchievement questData;
    DataQuestAchievement achievementData;

    ENGINE_RECORD(questData, achievementData);
};
