#pragma once

#include <string>

#include "core/records/CharacterID.h"
#include "engine/json/Record.h"

// Name and portrait of one campaign enemy.
struct CreepInfor {
    CharacterID creepEnum = CharacterID::None;
    std::string creepName;  // plain text, not a localisation term
    std::string sprCreep;   // portrait sprite, loaded when needed

    ENGINE_RECORD(creepEnum, creepName, sprCreep);
};
