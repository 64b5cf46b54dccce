#pragma once

#include <vector>

#include "core/records/CharacterID.h"
#include "core/records/CreepInfor.h"
#include "engine/json/Record.h"

// The campaign enemies' names and portraits, by fighter id.
class CreepData {
public:
    std::vector<CreepInfor> listCreep;

    ENGINE_RECORD(listCreep);

    // The first entry for the id, or null.
    const CreepInfor* GetInforCreep(CharacterID id) const;
};
