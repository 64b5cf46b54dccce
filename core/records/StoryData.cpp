/*
 * Finds an opponent's stats by scanning the levels and comparing fighter ids as integers.
 */
#include "core/records/StoryData.h"

std::optional<CharacterPrivateData> StoryData::GetPrivateData(int id) const {
    for (const auto& level : elementStoryData) {
        if (static_cast<int>(level.characterStoryData.name) == id) return level.characterStoryData;
    }
    return std::nullopt;
}
