/*
 * Gives the story screens bounds-checked reads of the records held by ObjectPooling. Level,
 * Chapter and RewardFighter log a missing hub or index, while IsWon and Stars answer quietly with
 * false or 0. Level and Chapter return pointers into the hub's own lists, so a caller that needs
 * the data for longer should copy it, as StoryConversation does.
 */
#include "modes/story/StoryLookup.h"

#include <algorithm>
#include <string>

#include "core/ObjectPooling.h"
#include "engine/core/Log.h"
#include "services/GameRemoteConfig.h"

namespace StoryLookup {

namespace {

ObjectPooling* Hub(const char* what) {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) engine::Log::Error(std::string("Story: no data hub for ") + what);
    return hub;
}

}  // namespace

const ElementStoryData* Level(int index) {
    ObjectPooling* hub = Hub("a level");
    if (!hub) return nullptr;
    const auto& levels = hub->storyDataConstance.elementStoryData;
    if (index < 0 || index >= static_cast<int>(levels.size())) {
        engine::Log::Error("Story: no level " + std::to_string(index) + " in the story data (" +
                           std::to_string(levels.size()) + " levels)");
        return nullptr;
    }
    return &levels[static_cast<size_t>(index)];
}

// The pointer is not const: a write through it changes the hub's record directly.
RewardCollectionStarInStoryMode* Chapter(int chapter) {
    ObjectPooling* hub = Hub("a chapter");
    if (!hub) return nullptr;
    auto& chapters = hub->storyData.listRewardCollectionStarInStoryMode;
    if (chapter < 0 || chapter >= static_cast<int>(chapters.size())) {
        engine::Log::Error("Story: no star milestones for chapter " + std::to_string(chapter));
        return nullptr;
    }
    return &chapters[static_cast<size_t>(chapter)];
}

// The fallback 0 cannot be told from a stored id of 0 by the return value alone.
int RewardFighter(int chapter) {
    ObjectPooling* hub = Hub("a reward fighter");
    if (!hub) return 0;
    if (chapter < 0 || chapter >= static_cast<int>(hub->listRewardIdStory.size())) {
        engine::Log::Error("Story: no reward fighter for chapter " + std::to_string(chapter));
        return 0;
    }
    return static_cast<int>(hub->listRewardIdStory[static_cast<size_t>(chapter)]);
}

bool IsWon(int index) {
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    // A short list is not logged: with 5 saved entries, index 5 reads as not won.
    if (!hub || index < 0 || index >= static_cast<int>(hub->storyData.isFirstWins.size())) return false;
    return hub->storyData.isFirstWins[static_cast<size_t>(index)];
}

int Stars(int index) {
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub || index < 0 || index >= static_cast<int>(hub->storyData.listStars.size())) return 0;
    return hub->storyData.listStars[static_cast<size_t>(index)];
}

// For example, -1 becomes 0 and 12 becomes 9.
int ClampChapter(int chapter) { return std::clamp(chapter, 0, kMaxChapters - 1); }

int LevelShowAds() {
    const GameRemoteConfig* remote = ObjectPooling::RemoteConfig.get();
    return remote ? remote->levelStoryStartShowAds : 0;
}

}  // namespace StoryLookup
