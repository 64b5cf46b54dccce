/*
 * Switches between the quest and achievement tabs, keeps both notification dots in step with the
 * hub's lists and passes reload requests on to the two scrollers. The panel holds no goal data:
 * each check reads the hub anew and does nothing without one. Dots and lists that were not built
 * are skipped.
 */
#include "economy/quests/QuestAchievementController.h"

#include <algorithm>
#include <string>

#include "core/ObjectPooling.h"
#include "economy/quests/DailyQuestReset.h"
#include "economy/quests/ScrollerAchievement.h"
#include "economy/quests/ScrollerQuest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Localize.h"
#include "flow/home/ClassStack.h"

namespace {

// Indexed by kQuests and kAchievements, so the order must match those constants.
const char* const kTitles[2] = {"QuestTile", "AchievementTile"};
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.25f;

bool AnyClaimable(const DataQuestAchievement& list) {
    return std::any_of(list.listQuestAchievementElement.begin(), list.listQuestAchievementElement.end(),
                       [](const QuestAchievementElement& goal) { return goal.missionState == MissionState::CanClaim; });
}

void ShowDot(engine::GameObject* dot, const DataQuestAchievement& list) {
    if (dot) dot->SetActive(AnyClaimable(list));
}

// Alpha alone would leave the hidden tab catching clicks meant for the shown one, so its input is
// switched off as well.
void SetGroupShown(engine::CanvasGroup* group, bool shown) {
    if (!group) return;
    group->alpha = shown ? 1.0f : 0.0f;
    group->interactable = shown;
    group->blocksRaycasts = shown;
}

}  // namespace

void QuestAchievementController::OnAwake() { ObjectPooling::QuestAchievementController = this; }

// The reset comes first, so that the dots are judged on the quests as they stand after it; rows
// built before it are rebuilt.
void QuestAchievementController::Start() {
    if (DailyQuestReset::RunIfDue()) ReloadQuestRows();
    CheckTurnOffNotiQuest();
    CheckTurnOffNotiAchieve();
}

void QuestAchievementController::ToggleModeClick(int IdScene) {
    // The fallback also keeps IdScene within the two entries of kTitles.
    if (IdScene != kQuests && IdScene != kAchievements) {
        engine::Log::Error("Quest panel: no tab " + std::to_string(IdScene) + "; the quests are shown");
        IdScene = kQuests;
    }
    if (lcTitle) lcTitle->SetTerm(kTitles[IdScene]);
    SetGroupShown(cgGroupQuest_Achievement[kQuests], IdScene == kQuests);
    SetGroupShown(cgGroupQuest_Achievement[kAchievements], IdScene == kAchievements);
    OpenPanel(ClassStack::kPage, false);
}

void QuestAchievementController::CheckTurnOffNotiQuest() {
    if (const ObjectPooling* hub = ObjectPooling::THIS.get()) ShowDot(objNotificationQuest, hub->questData);
}

void QuestAchievementController::CheckTurnOffNotiAchieve() {
    if (const ObjectPooling* hub = ObjectPooling::THIS.get()) ShowDot(objNotificationAchievement, hub->achievementData);
}

void QuestAchievementController::ClickGoAllQuest() {
    if (!animationGoAllQuest) return;
    // A click during a running pulse would otherwise start from a half-grown scale and return to
    // that, leaving the list enlarged.
    engine::Tweens::Kill(animationGoAllQuest);
    animationGoAllQuest->SetLocalScale(engine::Vector3::one());
    // Two yoyo loops make one pulse: 0.25 s up to 1.1 and 0.25 s back to 1.
    engine::DOScale(animationGoAllQuest, kPulseScale, kPulseSeconds).SetLoops(2, engine::LoopType::Yoyo);
}

void QuestAchievementController::ReloadQuestRows() {
    if (scrollQuest) scrollQuest->ReloadData();
}

void QuestAchievementController::ReloadAchievementRows() {
    if (scrollAchievement) scrollAchievement->ReloadData();
}
