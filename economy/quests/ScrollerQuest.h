#pragma once

#include "economy/quests/GoalScroller.h"

#include "economy/quests/QuestCellView.h"

// The quest tab's list over the hub's questData.
class ScrollerQuest : public GoalScroller<QuestCellView> {
protected:
    const DataQuestAchievement* Record() const override;
};
