#pragma once

#include <vector>

#include "core/records/ItemSkill.h"
#include "engine/json/Record.h"

// Survival's rules asset: the opponent pools by round kind and the buffs.
struct SurvivalData {
    std::vector<int> listRdCreep;
    std::vector<int> listRdElite;
    std::vector<int> listRdCharacter;
    std::vector<ItemSkill> listItemSkill;     // one per buff kind
    std::vector<ItemSkill> listGetItemSkill;  // the three on offer now

    ENGINE_RECORD(listRdCreep, listRdElite, listRdCharacter, listItemSkill, listGetItemSkill);
};
