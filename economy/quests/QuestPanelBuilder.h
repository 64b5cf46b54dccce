#pragma once

namespace engine {
class Transform;
}

class MainMenuCanvas;
class QuestAchievementController;

// Builds the quests and achievements panel ("QuestPanel", hidden) under the canvas: the
// title, the two tabs "GroupQuest" and "GroupAchievement" with their lists ("ListQuest",
// "ListAchievement"; rows "Cell 0", "Cell 1", ... with "ButtonGo", "ButtonClaim" and, for
// quests, "Claimed"), the achievement tab's statistics buttons ("ButtonStatsVersus",
// "ButtonStatsTournament", "ButtonStatsBossHunt", "ButtonStatsSurvival") and the statistics
// popup ("StatisticsPanel"). The two dots sit on the home screen's "ButtonQuest" and
// "ButtonAchievement" ("NotificationQuest", "NotificationAchievement").
QuestAchievementController* BuildQuestPanel(engine::Transform* canvas, MainMenuCanvas* home);
