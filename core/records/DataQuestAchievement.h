#pragma once

#include <vector>

#include "core/records/QuestAchievementElement.h"
#include "core/records/QuestAchievementEnum.h"
#include "engine/json/Record.h"

// A list of quests ("QuestData") or achievements ("AchievementData"); the stored order
// is the display order.
class DataQuestAchievement {
public:
    std::vector<QuestAchievementElement> listQuestAchievementElement;

    ENGINE_RECORD(listQuestAchievementElement);

    // The first element with that id, or null.
    QuestAchievementElement* GetQuestAchievementById(QuestAchievementEnum id);

    // Sort comparisons, ascending by key (negative, zero, positive). Quests: claimable
    // first, then the open ones nearest to done, claimed last. Achievements: most unpaid
    // tiers first.
    static int SortQuest(const QuestAchievementElement& a, const QuestAchievementElement& b);
    static int SortAchievement(const QuestAchievementElement& a, const QuestAchievementElement& b);
};
