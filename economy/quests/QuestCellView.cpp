/*
 * Binds a recycled row to one quest of the hub and handles its two buttons. SetData looks the
 * quest up by id and fills the widgets; Claim and Go later use only the id kept there, so they do
 * nothing on a row that was never bound. Claim looks the quest up again, as its state may have
 * changed since the row was drawn.
 */
#include "economy/quests/QuestCellView.h"

#include <algorithm>
#include <string>

#include "core/ObjectPooling.h"
#include "core/hub/RecordStore.h"
#include "economy/quests/GoalNumbers.h"
#include "economy/quests/GoalReward.h"
#include "economy/quests/QuestAchievementController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Text.h"
#include "flow/home/MainMenuCanvas.h"

namespace {

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void QuestCellView::SetData(const GoalRowData& data) {
    // The scroller reuses rows, so the flag of the quest shown before must not block this one.
    flagClaim = false;
    ObjectPooling* hub = ObjectPooling::THIS.get();
    const QuestAchievementElement* goal =
        hub ? hub->questData.GetQuestAchievementById(data.questAchievementEnum) : nullptr;
    if (!goal) return;
    elementDataQuest = goal->questAchievementEnum;
    if (lcTitle) lcTitle->SetTerm(goal->strContent);
    const float target = goal->SafeTarget();
    // Progress 5 of target 3 prints "3/3" and fills the bar to 1, while the stored progress keeps
    // its 5.
    const float shown = std::min(goal->numberMissionComplete, target);
    if (txtProgress) txtProgress->text = PlainNumber(shown) + "/" + PlainNumber(target);
    if (sliderProgress) sliderProgress->SetFillAmount(shown / target);
    const auto& lines = goal->listReward;
    if (txtRewardGold && !lines.empty()) txtRewardGold->text = PlainNumber(lines[0].valueReward);
    const bool twoLines = lines.size() >= 2;
    if (txtRewardGem && twoLines) txtRewardGem->text = PlainNumber(lines[1].valueReward);
    SetActive(objRewardGoldGem[1], twoLines);
    const int state = static_cast<int>(goal->missionState);
    // The state's number is the index of the one object shown, so the array must keep the order of
    // MissionState.
    for (int i = 0; i < static_cast<int>(objButtonGo_Claim_Claimed.size()); ++i) {
        SetActive(objButtonGo_Claim_Claimed[static_cast<size_t>(i)], i == state);
    }
}

void QuestCellView::Claim() {
    if (flagClaim || !elementDataQuest) return;
    ObjectPooling* hub = ObjectPooling::THIS.get();
    const QuestAchievementElement* goal = hub ? hub->questData.GetQuestAchievementById(*elementDataQuest) : nullptr;
    if (!goal || goal->missionState != MissionState::CanClaim) {
        engine::Log::Error("Quest claim: quest " + std::to_string(static_cast<int>(*elementDataQuest)) +
                           " cannot be claimed");
        return;
    }
    // The payment and the claim are committed together, so a kill never pays twice.
    RecordStore::Batch batch;
    // A failed payment leaves before the flag and the claim are set, so the player can press Claim
    // again.
    if (!GoalReward::Of(goal->listReward).Pay(txtProgress)) return;
    // Set before SetClaim, since a claim can reach the rows through the panel's slot, and a rebind
    // clears the flag; setting it afterwards would block the freshly bound row.
    flagClaim = true;
    hub->questData.SetClaim(*elementDataQuest);
}

// The completion quest has no screen of its own and only pulses the list; the login quest leads
// nowhere, and neither does a value without a case here.
void QuestCellView::Go() {
    if (!elementDataQuest) return;
    MainMenuCanvas* home = ObjectPooling::MainMenu.get();
    switch (*elementDataQuest) {
        case QuestAchievementEnum::QuestSpin1Time:
            if (home) home->OpenSpinPanel();
            break;
        case QuestAchievementEnum::QuestStory1Time:
        case QuestAchievementEnum::QuestSurvival1Time:
        case QuestAchievementEnum::QuestBossHunt1Time:
        case QuestAchievementEnum::QuestVersus1Time:
        case QuestAchievementEnum::QuestJoinTournament:
            if (home) home->OpenSelectModePanel();
            break;
        case QuestAchievementEnum::QuestCompleteAll:
            if (auto* panel = ObjectPooling::QuestAchievementController.get()) panel->ClickGoAllQuest();
            break;
        case QuestAchievementEnum::QuestLoginGame:
        default:
            break;
    }
}
