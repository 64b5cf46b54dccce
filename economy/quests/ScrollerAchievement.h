#pragma once

#include "economy/quests/GoalScroller.h"

#include "economy/quests/AchievementCellView.h"

// The achievement tab's list over the hub's achievementData.
class ScrollerAchievement : public GoalScroller<AchievementCellView> {
protected:
    const DataQuestAchievement* Record() const override;
};
