#include "modes/story/StoryWin.h"

#include <algorithm>
#include <string>

#include "core/ObjectPooling.h"
#include "core/records/QuestAchievementEnum.h"
#include "engine/core/Log.h"
#include "modes/story/StoryLookup.h"

namespace StoryWin {

namespace {

bool IsBossLevel(int level) { return (level + 1) % StoryLookup::kLevelsPerChapter == 0; }

void AddNewStarCollected(int level, const std::vector<int>& missions) {
    const int earned = static_cast<int>(std::count(missions.begin(), missions.end(), 1));
    const int newStars = std::max(earned - StoryLookup::Stars(level), 0);
    engine::Log::Info("Total Star:" + std::to_string(newStars));
    if (RewardCollectionStarInStoryMode* chapter = StoryLookup::Chapter(level / StoryLookup::kLevelsPerChapter)) {
        chapter->AddStar(static_cast<float>(newStars));
    }
}

// The chapter's reward fighter after its boss level, unlocked and saved; 0 when the level is
// no boss level or the fighter is owned already.
int UnlockRewardFighter(ObjectPooling& hub, int level) {
    if (!IsBossLevel(level)) return 0;
    const int reward = StoryLookup::RewardFighter(level / StoryLookup::kLevelsPerChapter);
    ElementDataCharacter* record = reward != 0 ? hub.GetDataCollectElementById(reward) : nullptr;
    if (reward != 0 && !record) {
        engine::Log::Error("Story reward fighter: no collection record for " + std::to_string(reward));
    }
    if (!record || record->unlockType == UnlockType::None) return 0;
    record->unlockType = UnlockType::None;
    hub.CheckIsPackBoughtWhenOpenCharacter(reward);
    hub.SaveCollectionData();
    hub.SaveUserEmpty();
    return reward;
}

}  // namespace

StoryWinRecord Record(ObjectPooling& hub, const std::vector<int>& missions, bool firstWin) {
    const int level = hub.storyData.currentMapOpen;
    hub.achievementData.SetProgress(QuestAchievementEnum::AchieCompelete10Story, 1, false);
    AddNewStarCollected(level, missions);
    hub.SetWinDataStory(missions);
    StoryWinRecord won = Reward(level, firstWin);
    Credit(hub, won.gold, won.gems);
    won.rewardFighter = UnlockRewardFighter(hub, level);
    return won;
}

StoryWinRecord Reward(int level, bool firstWin) {
    StoryWinRecord reward;
    if (const ElementStoryData* data = StoryLookup::Level(level)) {
        reward.gold = firstWin ? data->rewardGoldStory : data->rewardGoldStorySecond;
        reward.gems = firstWin ? data->rewardGemsStory : data->rewardGemsStorySecond;
    }
    return reward;
}

void Credit(ObjectPooling& hub, int gold, int gems) {
    hub.UserEmpty.golds += static_cast<float>(gold);
    hub.UserEmpty.gems += static_cast<float>(gems);
    hub.SaveUserEmpty();
}

}  // namespace StoryWin
