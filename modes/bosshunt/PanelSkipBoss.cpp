/*
 * Offers a skip to the next boss and carries it out. ShowSkipBoss works out the next boss and the
 * ticket price, keeps both in indexBossNext and numberTickerSkip, and shows them; ClickYes relies
 * on those two values, so it must follow a successful ShowSkipBoss. The skip itself is a change to
 * the saved player record.
 */
#include "modes/bosshunt/PanelSkipBoss.h"

#include <string>

#include "core/ObjectPooling.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "flow/home/ClassStack.h"
#include "flow/home/MainMenuCanvas.h"
#include "flow/selection/FighterArt.h"
#include "modes/bosshunt/BossHuntLabels.h"
#include "modes/bosshunt/BossHuntLookup.h"
#include "modes/bosshunt/BossUIController.h"
#include "services/AnalyticsLogEvent.h"

void PanelSkipBoss::ShowSkipBoss() {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) return;
    const UserEmpty& player = hub->UserEmpty;
    if (player.indexBossHunting < 0 || player.indexBossHunting >= BossHuntLookup::kLastBoss) {
        engine::Log::Error("Skip popup: boss " + std::to_string(player.indexBossHunting + 1) +
                           "/6 has no next boss to skip to");
        return;
    }
    const int next = player.indexBossHunting + 1;
    const CharacterPrivateData* boss = BossHuntLookup::Boss(hub->bossData, player.indexBossWeak, next);
    if (!boss) return;
    // The price is looked up by the boss being left, while the stats, name and rewards shown
    // belong to the next one.
    numberTickerSkip = BossHuntLookup::TicketsToSkip(hub->bossData, player.indexBossHunting);
    indexBossNext = next;
    BossHuntLabels::FillStats(*boss, lcHpPlayer, lcMpPlayer, lcAtkPlayer, lcCritPlayer);
    BossHuntLabels::SetBossName(lcNameBossNext, indexBossNext, boss->strName);
    BossHuntLabels::SetValue(lcSkipBoss, std::to_string(numberTickerSkip));
    BossHuntLabels::SetValue(lcYourTicket, std::to_string(player.yourTicket));
    const BossHuntLookup::ShownReward reward = BossHuntLookup::Shown(hub->bossData, indexBossNext);
    if (txtGold) txtGold->text = std::to_string(reward.gold);
    if (txtGem) txtGem->text = std::to_string(reward.gem);
    if (txtTicket) txtTicket->text = std::to_string(reward.ticket);
    FighterArt::ShowIdle(skeletonBoss, *boss,
                         skeletonBoss ? skeletonBoss->transform->localScale() : engine::Vector3::one());
    OpenPanel(ClassStack::kPopup, false);
}

// The stored offer must still be exactly one ahead of the saved boss. After a skip from 2 to 3 the
// saved index is 3, so a second tap compares 3 with 4 and spends nothing.
void PanelSkipBoss::ClickYes() {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) return;
    UserEmpty& player = hub->UserEmpty;
    // The popup is only offered on a boss with a next one; a stale tap skips nothing.
    if (indexBossNext != player.indexBossHunting + 1 || indexBossNext > BossHuntLookup::kLastBoss) {
        engine::Log::Error("Skip popup: the offer is not for the current boss; nothing skipped");
        return;
    }
    player.totalBossSkip += 1;
    if (AnalyticsLogEvent* analytics = ObjectPooling::AnalyticsLogEvent.get())
        analytics->LogEventWithString("BOSSHUNT_SKIP");
    player.yourTicket -= numberTickerSkip;
    player.indexBossHunting = indexBossNext;
    // The new boss starts fresh: full health (1 is 100 %), a received-box index below the first
    // box, 0, and no end time. Leaving any of these would carry the old boss's progress over.
    player.percentHpBossHunting = 1;
    player.indexRewardBossRecieve = -1;
    player.dateTimeEndHunting.reset();
    hub->SaveUserEmpty();
    BossHuntLabels::SetValue(lcYourTicket, std::to_string(player.yourTicket));
    // Runs after the end time is cleared and saved, so the boss panel works from the new state.
    if (bossUIController) bossUIController->ShowTime();
    if (MainMenuCanvas* home = ObjectPooling::MainMenu.get()) home->BackClick();
}
