#pragma once

#include <string>

#include "engine/json/Record.h"

// The survival buff kinds.
enum class EnumItemSkill {
    SmallPower = 0,
    HugePower = 1,
    SmallVitality = 2,
    HugeVitality = 3,
    SmallBrutality = 4,
    HugeBrutality = 5,
    SmallEnergy = 6,
    HugeEnergy = 7,
    SmallRecovery = 8,
    HugeRecovery = 9,
    SmallLifeSteal = 10,
    HugeLifeSteal = 11,
    TheFury = 12,
};

// One survival buff as offered between rounds.
struct ItemSkill {
    EnumItemSkill enumItemSkill = EnumItemSkill::SmallPower;
    std::string descriptionSkill;  // a localisation term
    std::string sprSkill;          // icon sprite name

    ENGINE_RECORD(enumItemSkill, descriptionSkill, sprSkill);
};
