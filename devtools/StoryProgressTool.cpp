/*
 * Brings a profile forward by replaying wins on the hub's own story data, level by level in
 * ascending order. The target is clamped first, and all writes, the tutorial flag included, fall
 * between the opening of the batch and its Commit.
 */
#include "devtools/StoryProgressTool.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/ObjectPooling.h"
#include "core/hub/RecordStore.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "flow/loading/LoadingScene.h"
#include "modes/story/StoryLookup.h"
#include "modes/story/StoryWin.h"

namespace StoryProgressTool {

namespace {

constexpr int kMostStars = 3;
const std::vector<int> kEveryMission(kMostStars, 1);

// The level must be both won and at full stars to be skipped.
bool WonWithEveryStar(int level) { return StoryLookup::IsWon(level) && StoryLookup::Stars(level) >= kMostStars; }

}  // namespace

int PrepareAt(ObjectPooling& hub, int index) {
    const int campaign = hub.numberAllMap;
    const int target = std::clamp(index, 0, campaign);
    if (target != index) {
        engine::Log::Error("Story progress: index " + std::to_string(index) + " is outside the campaign of " +
                           std::to_string(campaign) + " levels; the profile is prepared at " + std::to_string(target));
    }
    if (hub.storyData.maxIndexOpen > target) {
        engine::Log::Error("Story progress: the profile is at index " + std::to_string(hub.storyData.maxIndexOpen) +
                           " already and keeps its progress");
    }
    RecordStore::Batch batch;
    engine::PlayerPrefs::SetInt(LoadingScene::kTutorialKey, 1);
    const int standing = hub.storyData.currentMapOpen;
    int lastWon = -1;
    for (int level = 0; level < target; ++level) {
        if (WonWithEveryStar(level)) continue;
        // Record is given no level, so the current map has to be set before the call. Its last
        // argument is true for a level not won until now.
        hub.storyData.currentMapOpen = level;
        StoryWin::Record(hub, kEveryMission, !StoryLookup::IsWon(level));
        lastWon = level;
    }
    // The map stands on the last level won, as after going home from its result.
    hub.storyData.currentMapOpen = lastWon >= 0 ? lastWon : standing;
    if (lastWon >= 0) hub.SaveStoryData();
    batch.Commit();
    engine::Log::Info("Story progress: the profile is prepared at index " + std::to_string(target));
    return target;
}

}  // namespace StoryProgressTool
