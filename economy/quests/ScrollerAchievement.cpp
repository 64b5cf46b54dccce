/*
 * Gives the achievement tab's scroller the hub's achievement list, looked up anew each time.
 */
#include "economy/quests/ScrollerAchievement.h"

#include "economy/quests/AchievementCellView.h"

const DataQuestAchievement* ScrollerAchievement::Record() const {
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    return hub ? &hub->achievementData : nullptr;
}
