/*
 * Finds a campaign enemy by linear search; the returned pointer refers into listCreep and lasts
 * only until that vector changes.
 */
#include "core/records/CreepData.h"

const CreepInfor* CreepData::GetInforCreep(CharacterID id) const {
    for (const auto& creep : listCreep) {
        if (creep.creepEnum == id) return &creep;
    }
    return nullptr;
}
