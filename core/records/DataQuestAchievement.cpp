#include "core/records/DataQuestAchievement.h"

#include <cmath>

namespace {

float QuestKey(const QuestAchievementElement& element) {
    switch (element.missionState) {
        case MissionState::CanClaim:
            return -1.0f;
        case MissionState::Claimed:
            return 2.0f;
        case MissionState::CannotClaim:
            break;
    }
    return (element.targetMission - element.numberMissionComplete) / element.targetMission;
}

float AchievementKey(const QuestAchievementElement& element) {
    return element.numberRewardReceived - std::trunc(element.numberMissionComplete / element.targetMission);
}

// A total order even for a zero target's NaN key: NaN sorts first and equals NaN.
int Compare(float a, float b) {
    const bool aNan = std::isnan(a);
    const bool bNan = std::isnan(b);
    if (aNan || bNan) return aNan == bNan ? 0 : (aNan ? -1 : 1);
    return a < b ? -1 : (a > b ? 1 : 0);
}

}  // namespace

QuestAchievementElement* DataQuestAchievement::GetQuestAchievementById(QuestAchievementEnum id) {
    for (auto& element : listQuestAchievementElement) {
        if (element.questAchievementEnum == id) return &element;
    }
    return nullptr;
}

int DataQuestAchievement::SortQuest(const QuestAchievementElement& a, const QuestAchievementElement& b) {
    return Compare(QuestKey(a), QuestKey(b));
}

int DataQuestAchievement::SortAchievement(const QuestAchievementElement& a, const QuestAchievementElement& b) {
    return Compare(AchievementKey(a), AchievementKey(b));
}
