/*
 * Gives the quest tab's scroller the hub's quest list, looked up anew.
 */
#include "economy/quests/ScrollerQuest.h"

#include "economy/quests/QuestCellView.h"

const DataQuestAchievement* ScrollerQuest::Record() const {
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    return hub ? &hub->questData : nullptr;
}
