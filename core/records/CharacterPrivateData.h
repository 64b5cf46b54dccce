#pragma once

#include <string>
#include <vector>

#include "core/records/CharacterID.h"
#include "engine/json/Record.h"
#include "fight/EffectEnum.h"

// One fighter's stats record. Copies are independent: a fighter takes its own copy so
// that changes during a match never reach the tuning asset.
struct CharacterPrivateData {
    CharacterID name = CharacterID::None;
    std::string strName;  // empty for the custom hero classes
    // Template key of the idle skeleton shown on the selection and collection screens.
    std::string assetReferenceIdle;
    float atk = 0;
    float maxHp = 0;
    float maxPower = 0;
    float crit = 0;  // critical-hit chance in percent
    std::vector<EffectEnum> listTagEffect;

    ENGINE_RECORD(name, strName, assetReferenceIdle, atk, maxHp, maxPower, crit, listTagEffect);
};
