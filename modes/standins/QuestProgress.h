#pragma once

#include "core/records/DataQuestAchievement.h"

// Stands in for the quest lists' progress step until the quest work adds it to the
// record: the first goal with that id grows by value; a quest becomes claimable when it
// reaches its target, an achievement when it passes the tiers already paid. The caller
// saves the list.
class QuestProgress {
public:
    static void SetProgress(DataQuestAchievement& list, QuestAchievementEnum id, float value);
};
