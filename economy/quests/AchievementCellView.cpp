/*
 * Drives one achievement row whose goal repeats in tiers, each tier being another full target.
 * SetData works out the next unpaid tier and binds the row by storing the achievement's id; Claim
 * and Go act on that id and do nothing on an unbound row. Claim looks the goal up again and
 * recalculates what is owed, so it does not rely on what the row last showed. numberRewardReceived
 * counts the tiers already paid.
 */
#include "economy/quests/AchievementCellView.h"

#include <cmath>
#include <string>

#include "core/ObjectPooling.h"
#include "core/hub/RecordStore.h"
#include "economy/quests/GoalNumbers.h"
#include "economy/quests/GoalReward.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Text.h"
#include "flow/home/MainMenuCanvas.h"

namespace {

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void SetText(engine::Text* text, float value) {
    if (text) text->text = PlainNumber(value);
}

}  // namespace

void AchievementCellView::SetData(const GoalRowData& data) {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    const QuestAchievementElement* goal =
        hub ? hub->achievementData.GetQuestAchievementById(data.questAchievementEnum) : nullptr;
    if (!goal) return;
    elementDataQuest = goal->questAchievementEnum;
    const float target = goal->SafeTarget();
    // With a target of 10, progress 27 and one tier paid, reached is 2 and next is 20: the row
    // shows 27/20, a full bar and Claim. Once the second tier is paid, next is 30 and the bar
    // stands at 0.9.
    const float reached = std::trunc(goal->numberMissionComplete / target);
    const float next = target * (goal->numberRewardReceived + 1);
    if (lcTitle) lcTitle->SetTerm(goal->strContent);
    if (paramRequire) paramRequire->SetParameterValue("value", PlainNumber(next));
    if (txtProgress) txtProgress->text = PlainNumber(goal->numberMissionComplete) + "/" + PlainNumber(next);
    const bool claimable = reached - goal->numberRewardReceived > 0;
    if (sliderProgress) sliderProgress->SetFillAmount(claimable ? 1.0f : goal->numberMissionComplete / next);
    SetActive(objButtonGo_Claim[0], !claimable);
    SetActive(objButtonGo_Claim[1], claimable);

    const auto& lines = goal->listReward;
    // Two or more lines are read by position, gold first and gem second, without looking at
    // rewardType; a single line is placed by its type. An empty list leaves the tiles as they
    // were.
    if (lines.size() >= 2) {
        SetText(txtRewardGold, lines[0].valueReward);
        SetText(txtRewardGem, lines[1].valueReward);
        SetActive(objRewardGoldGem[0], true);
        SetActive(objRewardGoldGem[1], true);
    } else if (lines.size() == 1) {
        const bool gold = lines[0].rewardType == RewardType::Gold;
        SetText(gold ? txtRewardGold : txtRewardGem, lines[0].valueReward);
        SetActive(objRewardGoldGem[0], gold);
        SetActive(objRewardGoldGem[1], !gold);
    }
}

void AchievementCellView::Claim() {
    if (!elementDataQuest) return;
    ObjectPooling* hub = ObjectPooling::THIS.get();
    QuestAchievementElement* goal = hub ? hub->achievementData.GetQuestAchievementById(*elementDataQuest) : nullptr;
    // The owed tiers are paid in one go: progress 35 on a target of 10 with one tier paid gives
    // trunc(3.5 - 1) = 2.
    const float tiers =
        goal ? std::trunc(goal->numberMissionComplete / goal->SafeTarget() - goal->numberRewardReceived) : 0;
    if (tiers <= 0) {
        engine::Log::Error("Achievement claim: achievement " + std::to_string(static_cast<int>(*elementDataQuest)) +
                           " has no unpaid tier");
        return;
    }
    // The payment and the paid tiers are committed together, so a kill never pays twice.
    RecordStore::Batch batch;
    // A failed payment returns before the tier count moves, so the tiers stay owed.
    if (!GoalReward::Of(goal->listReward, tiers).Pay(txtProgress)) return;
    // Set to the total reached, 3 in that example, not to the number just paid.
    goal->numberRewardReceived = std::trunc(goal->numberMissionComplete / goal->SafeTarget());
    hub->achievementData.SetClaim(*elementDataQuest);
    hub->SaveAchievementData();
}

void AchievementCellView::Go() {
    if (!elementDataQuest) return;
    MainMenuCanvas* home = ObjectPooling::MainMenu.get();
    if (!home) return;
    switch (*elementDataQuest) {
        case QuestAchievementEnum::AchieLogin7Day:
            home->ClickDailyReward();
            break;
        case QuestAchievementEnum::AchieVersus10Time:
        case QuestAchievementEnum::AchieSurvival10Time:
        case QuestAchievementEnum::Achie10TicketUsed:
        case QuestAchievementEnum::AchieCompelete10Story:
        case QuestAchievementEnum::AchieWinLoseTournament10Time:
            home->OpenSelectModePanel();
            break;
        case QuestAchievementEnum::AchieSpend10000Gold:
        case QuestAchievementEnum::AchieSpend100Gem:
            home->OpenCollectionPanel();
            break;
        case QuestAchievementEnum::AchieSpin30Time:
            home->OpenSpinPanel();
            break;
        default:
            break;
    }
}
