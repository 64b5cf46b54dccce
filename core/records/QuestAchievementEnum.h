#pragma once

// Goal ids: below 8 a daily quest, from 8 on an achievement.
enum class QuestAchievementEnum {
    QuestLoginGame = 0,
    QuestSpin1Time = 1,
    QuestStory1Time = 2,
    QuestSurvival1Time = 3,
    QuestBossHunt1Time = 4,
    QuestVersus1Time = 5,
    QuestJoinTournament = 6,
    QuestCompleteAll = 7,
    AchieLogin7Day = 8,
    AchieVersus10Time = 9,
    AchieSurvival10Time = 10,
    Achie10TicketUsed = 11,
    AchieCompelete10Story = 12,
    AchieWinLoseTournament10Time = 13,
    AchieSpend10000Gold = 14,
    AchieSpend100Gem = 15,
    AchieSpin30Time = 16,
};

// For an achievement, Claimed only means every reached tier is paid.
enum class MissionState {
    CannotClaim = 0,
    CanClaim = 1,
    Claimed = 2,
};
