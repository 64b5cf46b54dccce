#pragma once

#include <string>
#include <vector>

#include "core/records/QuestAchievementElement.h"
#include "core/records/QuestAchievementEnum.h"
#include "engine/json/Record.h"

// A list of quests ("QuestData") or achievements ("AchievementData"); the stored order
// is the display order, so every sort is saved. The hub holds the two lists; the home
// screen's quest panel, while registered, shows them and their notification dots.
class DataQuestAchievement {
public:
    std::vector<QuestAchievementElement> listQuestAchievementElement;

    ENGINE_RECORD(listQuestAchievementElement);

    static bool IsQuest(QuestAchievementEnum id) { return static_cast<int>(id) < 8; }

    // Adds value to the first element with that id; a quest turns claimable at its
    // target, an achievement when a tier it has not been paid for is reached. The list
    // is saved; with isReLoadScroll the panel's list and dot are refreshed too.
    void SetProgress(QuestAchievementEnum enumQuest_Achie, float value, bool isReLoadScroll);
    // Marks every element with that id claimed; each quest claimed counts once towards
    // QuestCompleteAll. Then sorts, saves and refreshes the panel.
    void SetClaim(QuestAchievementEnum enumQuest_Achie);
    // The first element with that id, or null.
    QuestAchievementElement* GetQuestAchievementById(QuestAchievementEnum id);
    // The daily reset: every quest back to no progress and not claimable; sorted and saved.
    void ResetQuest();
    // Sort and save; the quest list reloads the panel's rows only when asked.
    void DoSortListQuest(bool isReloadScroll);
    // Sort and save; the achievement rows always reload.
    void DoSortListAchievement(bool isReloadScroll);

    // Logs every element whose target is 0 or less; listName names the list in the log.
    void LogBadTargets(const std::string& listName) const;

    // Sort comparisons, ascending by key (negative, zero, positive). Quests: claimable
    // first, then the open ones nearest to done, claimed last. Achievements: most unpaid
    // tiers first. The sorts keep the order of equal keys.
    static int SortQuest(const QuestAchievementElement& a, const QuestAchievementElement& b);
    static int SortAchievement(const QuestAchievementElement& a, const QuestAchievementElement& b);

private:
    void SortBy(int (*compare)(const QuestAchievementElement&, const QuestAchievementElement&));
};
