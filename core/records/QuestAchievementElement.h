#pragma once

#include <string>
#include <vector>

#include "core/records/QuestAchievementEnum.h"
#include "core/records/RewardMisson.h"
#include "engine/json/Record.h"

// One quest or achievement.
struct QuestAchievementElement {
    QuestAchievementEnum questAchievementEnum = QuestAchievementEnum::QuestLoginGame;
    MissionState missionState = MissionState::CannotClaim;
    std::string strContent;           // title term
    float targetMission = 0;          // for an achievement, the size of one tier
    float numberMissionComplete = 0;  // keeps growing past the target
    float numberRewardReceived = 0;   // achievements: tiers already paid
    // One line pays gold or gems by its type; two lines pay line 0 as gold, line 1 as gems.
    std::vector<RewardMisson> listReward;

    // A target of 0 or less is a data error (logged when the lists load) and counts as 1.
    float SafeTarget() const { return targetMission > 0 ? targetMission : 1.0f; }

    ENGINE_RECORD(questAchievementEnum, missionState, strContent, targetMission, numberMissionComplete,
                  numberRewardReceived, listReward);
};
