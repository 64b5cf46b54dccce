/*
 * Adds progress to one goal of a list and marks it claimable, with one rule for ids below
 * AchieLogin7Day and another for the rest. The change stays in the passed list.
 */
#include "modes/standins/QuestProgress.h"

#include <string>

#include "engine/core/Log.h"

void QuestProgress::SetProgress(DataQuestAchievement& list, QuestAchievementEnum id, float value) {
    QuestAchievementElement* goal = list.GetQuestAchievementById(id);
    if (!goal) {
        engine::Log::Error("Quest progress: no goal " + std::to_string(static_cast<int>(id)) +
                           "; the progress is lost");
        return;
    }
    goal->numberMissionComplete += value;
    const bool quest = static_cast<int>(id) < static_cast<int>(QuestAchievementEnum::AchieLogin7Day);
    if (quest) {
        // Only a goal still at CannotClaim moves on, so extra progress does not reopen one whose
        // state has advanced.
        if (goal->missionState == MissionState::CannotClaim && goal->numberMissionComplete >= goal->targetMission) {
            goal->missionState = MissionState::CanClaim;
        }
    } else if (goal->targetMission > 0 &&
               goal->numberMissionComplete / goal->targetMission > goal->numberRewardReceived) {
        // With a target of 10 and 2 rewards received, progress of 30 gives 3 > 2 and opens the
        // claim, while 20 does not.
        goal->missionState = MissionState::CanClaim;
    }
}
