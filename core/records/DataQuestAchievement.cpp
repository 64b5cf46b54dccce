/*
 * Tracks progress and claims for quests and achievements. A change updates the element's state,
 * the list is sorted again by a numeric key, the hub saves it, and the panel is refreshed if one
 * is registered. The goal's id decides which key, which save and which panel calls apply. Sorting
 * moves elements inside the vector, so a pointer from GetQuestAchievementById may refer to another
 * goal afterwards.
 */
#include "core/records/DataQuestAchievement.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/ObjectPooling.h"
#include "economy/quests/QuestAchievementController.h"
#include "engine/core/Log.h"

namespace {

// Turns a quest's state into its sort key. An open quest gets the share of its target still
// missing, so 3 of 10 gives 0.7; with progress from 0 up to the target this stays between the
// claimable -1 and the claimed 2.
float QuestKey(const QuestAchievementElement& element) {
    switch (element.missionState) {
        case MissionState::CanClaim:
            return -1.0f;
        case MissionState::Claimed:
            return 2.0f;
        case MissionState::CannotClaim:
            break;
    }
    const float target = element.SafeTarget();
    return (target - element.numberMissionComplete) / target;
}

// Tiers reached: the whole part of progress over the tier size.
float TiersReached(const QuestAchievementElement& element) {
    // Progress 25 with a tier size of 10 gives 2.
    return std::trunc(element.numberMissionComplete / element.SafeTarget());
}

float AchievementKey(const QuestAchievementElement& element) {
    // Minus the number of unpaid tiers: 1 reward received with 3 tiers reached gives -2, which
    // sorts ahead of an achievement with one unpaid tier at -1.
    return element.numberRewardReceived - TiersReached(element);
}

// Compares instead of subtracting, because a difference cut to int would make keys such as 0.7 and
// 0.4 look equal.
int Compare(float a, float b) { return a < b ? -1 : (a > b ? 1 : 0); }

// Without a hub the change stays in memory and only the error is logged.
void Save(bool quests) {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) {
        engine::Log::Error(std::string("Quest lists: no data hub; the ") + (quests ? "quests" : "achievements") +
                           " are not saved");
        return;
    }
    quests ? hub->SaveQuestData() : hub->SaveAchievementData();
}

QuestAchievementController* Panel() { return ObjectPooling::QuestAchievementController.get(); }

}  // namespace

void DataQuestAchievement::SetProgress(QuestAchievementEnum enumQuest_Achie, float value, bool isReLoadScroll) {
    QuestAchievementElement* goal = GetQuestAchievementById(enumQuest_Achie);
    if (!goal) {
        engine::Log::Error("Quest progress: no goal " + std::to_string(static_cast<int>(enumQuest_Achie)) +
                           "; the progress is lost");
        return;
    }
    goal->numberMissionComplete += value;
    const bool quest = IsQuest(enumQuest_Achie);
    if (quest) {
        // Only a quest in the CannotClaim state can turn claimable, so more progress on a claimed
        // one does not open it again before ResetQuest.
        if (goal->missionState == MissionState::CannotClaim && goal->numberMissionComplete >= goal->SafeTarget()) {
            goal->missionState = MissionState::CanClaim;
            // The sort may put another element where goal points, so goal must not be used after
            // this line.
            SortBy(SortQuest);
        }
    } else if (goal->missionState != MissionState::CanClaim && goal->numberRewardReceived < TiersReached(*goal)) {
        // Unlike a quest, a claimed achievement can open again: with tiers of 10, progress 25 and
        // 1 reward received, 1 is below 2 and it becomes claimable.
        goal->missionState = MissionState::CanClaim;
        SortBy(SortAchievement);
    }
    // Runs on every call that finds its goal, because the progress has changed even when the state
    // has not.
    Save(quest);
    if (!isReLoadScroll) return;
    if (quest) {
        DoSortListQuest(true);
        if (QuestAchievementController* panel = Panel()) panel->CheckTurnOffNotiQuest();
    } else {
        DoSortListAchievement(true);
        if (QuestAchievementController* panel = Panel()) panel->CheckTurnOffNotiAchieve();
    }
}

void DataQuestAchievement::SetClaim(QuestAchievementEnum enumQuest_Achie) {
    // Claims are counted first and credited after the loop, since SetProgress can sort the very
    // list being walked.
    int claimed = 0;
    for (auto& element : listQuestAchievementElement) {
        if (element.questAchievementEnum != enumQuest_Achie) continue;
        element.missionState = MissionState::Claimed;
        ++claimed;
    }
    const bool quest = IsQuest(enumQuest_Achie);
    if (quest) {
        // Passing false holds back the panel refresh for each credit; the rows reload once, in the
        // sort below.
        for (int i = 0; i < claimed; ++i) SetProgress(QuestAchievementEnum::QuestCompleteAll, 1, false);
        DoSortListQuest(true);
        if (QuestAchievementController* panel = Panel()) panel->CheckTurnOffNotiQuest();
    } else {
        // An achievement claim adds nothing to QuestCompleteAll. The received count is not changed
        // here either, though the sort key reads it.
        DoSortListAchievement(true);
        if (QuestAchievementController* panel = Panel()) panel->CheckTurnOffNotiAchieve();
    }
}

QuestAchievementElement* DataQuestAchievement::GetQuestAchievementById(QuestAchievementEnum id) {
    for (auto& element : listQuestAchievementElement) {
        if (element.questAchievementEnum == id) return &element;
    }
    return nullptr;
}

void DataQuestAchievement::ResetQuest() {
    for (auto& element : listQuestAchievementElement) {
        // Achievements keep their progress, even if they share a list with quests.
        if (!IsQuest(element.questAchievementEnum)) continue;
        element.numberMissionComplete = 0;
        element.missionState = MissionState::CannotClaim;
    }
    SortBy(SortQuest);
    Save(true);
}

void DataQuestAchievement::DoSortListQuest(bool isReloadScroll) {
    SortBy(SortQuest);
    Save(true);
    if (!isReloadScroll) return;
    if (QuestAchievementController* panel = Panel()) panel->ReloadQuestRows();
}

void DataQuestAchievement::DoSortListAchievement(bool /*isReloadScroll: the achievement rows always reload*/) {
    SortBy(SortAchievement);
    Save(false);
    if (QuestAchievementController* panel = Panel()) panel->ReloadAchievementRows();
}

// Only reports; the stored targets are left as they are.
void DataQuestAchievement::LogBadTargets(const std::string& listName) const {
    for (const auto& element : listQuestAchievementElement) {
        if (element.targetMission > 0) continue;
        engine::Log::Error("Quest data \"" + listName + "\": goal " +
                           std::to_string(static_cast<int>(element.questAchievementEnum)) + " has the target " +
                           std::to_string(element.targetMission) + "; it counts as 1");
    }
}

int DataQuestAchievement::SortQuest(const QuestAchievementElement& a, const QuestAchievementElement& b) {
    return Compare(QuestKey(a), QuestKey(b));
}

int DataQuestAchievement::SortAchievement(const QuestAchievementElement& a, const QuestAchievementElement& b) {
    return Compare(AchievementKey(a), AchievementKey(b));
}

void DataQuestAchievement::SortBy(int (*compare)(const QuestAchievementElement&, const QuestAchievementElement&)) {
    // Testing for below 0 makes equal keys compare false both ways, the strict ordering that
    // stable_sort requires.
    std::stable_sort(
        listQuestAchievementElement.begin(), listQuestAchievementElement.end(),
        [compare](const QuestAchievementElement& a, const QuestAchievementElement& b) { return compare(a, b) < 0; });
}
