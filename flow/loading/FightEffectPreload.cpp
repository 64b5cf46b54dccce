/*
 * Fill collects the forms of both fighters and has the hub's effect pool prepare each form. For
 * survival it also sorts their effect names into the pool's keep and remove lists. It needs final
 * fighter ids, so random and custom picks must be resolved before the call.
 */
#include "flow/loading/FightEffectPreload.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/ObjectPooling.h"
#include "engine/core/Log.h"
#include "engine/json/EnumNames.h"
#include "fight/EffectPool.h"

namespace {

// The fighter's id, then its normal form's when that differs.
std::vector<int> Forms(ObjectPooling& hub, int id) {
    std::vector<int> forms = {id};
    const ElementDataCharacter* record = hub.GetDataCollectElementById(id);
    if (!record) {
        engine::Log::Error("Scene switch: fighter " + std::to_string(id) + " has no collection record");
    } else if (static_cast<int>(record->normalFormName) != id) {
        forms.push_back(static_cast<int>(record->normalFormName));
    }
    return forms;
}

// A fighter without stats yields an empty list, so it adds nothing to the survival lists.
std::vector<std::string> EffectNames(const ObjectPooling& hub, int id) {
    const auto stats = hub.GetFighterStats(id);
    std::vector<std::string> names;
    if (!stats) return names;
    for (EffectEnum member : stats->listTagEffect) {
        names.emplace_back(engine::EnumNames<EffectEnum>::Name(member));
    }
    return names;
}

}  // namespace

void FightEffectPreload::Fill(ObjectPooling& hub, int playerId, int npcId, bool isSurvival) {
    EffectPool* pool = hub.effectPool;
    if (!pool) {
        engine::Log::Error("Scene switch: the data hub has no effect pool; the fight's effects are not pooled");
        return;
    }
    const std::vector<int> playerForms = Forms(hub, playerId);
    const std::vector<int> npcForms = Forms(hub, npcId);
    for (int id : playerForms) pool->CreatePoolingWithId(id);
    for (int id : npcForms) pool->CreatePoolingWithId(id);
    if (!isSurvival) return;
    for (int id : playerForms) {
        for (std::string& name : EffectNames(hub, id)) pool->listEffectPlayer.push_back(std::move(name));
    }
    // The player's loop must be finished first, because this one filters against the complete keep
    // list. With player effects A and B and opponent effects B and C, only C is listed for
    // removal; dropping B would take an effect the player still needs.
    for (int id : npcForms) {
        for (std::string& name : EffectNames(hub, id)) {
            const auto& kept = pool->listEffectPlayer;
            if (std::find(kept.begin(), kept.end(), name) == kept.end())
                pool->listEffectRemove.push_back(std::move(name));
        }
    }
}
