/*
 * Fills the reward box popup from a list of reward lines and opens it, paying nothing.
 */
#include "modes/bosshunt/PanelBossReward.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "flow/home/ClassStack.h"
#include "modes/bosshunt/BossHuntLabels.h"
#include "modes/bosshunt/BossHuntLookup.h"

void PanelBossReward::OpenPopup(const std::vector<RewardElement>& lines, int index) {
    if (txtGold) txtGold->text = std::to_string(BossHuntLookup::LineValue(lines, 0));
    if (txtGem) txtGem->text = std::to_string(BossHuntLookup::LineValue(lines, 1));
    static const char* const kThresholds[] = {"75", "50", "25"};
    // Boxes 0, 1 and 2 show 75, 50 and 25; box 3 falls through to "0", and the range check keeps
    // other indexes out of the array.
    BossHuntLabels::SetValue(lcParamRewardBoss, index >= 0 && index < 3 ? kThresholds[index] : "0");
    const int tickets = BossHuntLookup::LineValue(lines, 2);
    if (txtTicket) txtTicket->text = std::to_string(tickets);
    // A box without tickets hides the whole ticket object instead of showing a 0.
    if (objTicket) objTicket->SetActive(tickets != 0);
    OpenPanel(ClassStack::kPopup, false);
}
