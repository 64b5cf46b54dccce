#pragma once

#include <string>

// Keys of the saved records in the key-value store. Members are named after the record,
// not after the key.
struct StaticValue {
    inline static const std::string Story = "StoryData";
    inline static const std::string Tourament = "TouramentData";
    inline static const std::string MissionStory = "MissionStoryData";
    inline static const std::string Collection = "Collection";
    inline static const std::string CustomData = "CustomData";
    inline static const std::string UserEmpty = "UserEmpty";
    inline static const std::string PVPData = "PVPData";
    inline static const std::string QuestData = "QuestData";
    inline static const std::string AchievementData = "AchievementData";
    inline static const std::string IapSave = "IapSave";
};
