// The survival buffs' effects, and the watched video that applies the offer.
#include <string>

#include "core/ObjectPooling.h"
#include "core/records/SurvivalData.h"
#include "engine/core/Log.h"
#include "fight/PlayerController.h"
#include "flow/GameManager.h"
#include "modes/survival/WinLoseSurvivalController.h"

namespace {

// How one buff changes the run: the fighter's stats through its own upgrade steps (which
// add to the player record's totals), or the record's life steal and fury alone.
void Apply(EnumItemSkill kind, PlayerController* player, UserEmpty& record) {
    using enum EnumItemSkill;
    switch (kind) {
        case SmallLifeSteal:
        case HugeLifeSteal:
            record.valueLifeSteal += kind == HugeLifeSteal ? 0.1f : 0.05f;
            return;
        case TheFury:
            record.valueNumberTheFury += 1;
            return;
        default:
            break;
    }
    if (!player) {
        engine::Log::Error("Survival: no player fighter for the buff of kind " +
                           std::to_string(static_cast<int>(kind)) + "; it is lost");
        return;
    }
    switch (kind) {
        case SmallPower:
        case HugePower:
            player->IncreaseAtk(kind == HugePower ? 0.1f : 0.05f);
            break;
        case SmallVitality:
        case HugeVitality:
            player->IncreaseMaxHP(kind == HugeVitality ? 0.15f : 0.1f);
            break;
        case SmallBrutality:
        case HugeBrutality:
            player->IncreaseCrit(kind == HugeBrutality ? 5.0f : 3.0f);
            break;
        case SmallEnergy:
        case HugeEnergy:
            player->IncreaseMaxMP(kind == HugeEnergy ? 0.15f : 0.1f);
            break;
        case SmallRecovery:
        case HugeRecovery:
            player->RecoveryHPLost(kind == HugeRecovery ? 0.3f : 0.2f);
            break;
        default:
            break;
    }
}

}  // namespace

void SurvivalData::WatchedVideo() {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) {
        engine::Log::Error("Survival: no data hub; the buffs on offer are lost");
    } else {
        PlayerController* player = PlayerController::THIS.get();
        // The record is stored with its next save.
        for (const ItemSkill& item : listGetItemSkill) Apply(item.enumItemSkill, player, hub->UserEmpty);
    }
    if (WinLoseSurvivalController* result = GameManager::WinLoseSurvival.get()) result->ClosePanelPickSkill();
}
