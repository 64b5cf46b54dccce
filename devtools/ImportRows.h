#pragma once

#include <string>

#include "engine/json/Record.h"

// Rows of the import resources, one JSON object each. The field names are those of the
// sheets the rows are exported from, so some are capitalised.

// A roster fighter's stats.
struct ElementDataSet {
    std::string strName;
    float atk = 0;
    float maxHp = 0;
    float crit = 0;
    float maxPower = 0;

    ENGINE_RECORD(strName, atk, maxHp, crit, maxPower);
};

// A campaign creep: creepEnum names a CharacterID member.
struct ListElementCreepData {
    std::string creepEnum;
    std::string creepName;

    ENGINE_RECORD(creepEnum, creepName);
};

// A story level: charName names a CharacterID member, Mode a ModeNpc member.
struct ElementStoryConvert {
    std::string charName;
    std::string Name;
    int Gold = 0;
    int Gem = 0;
    int Gold1 = 0;
    int Gem1 = 0;
    int Atk = 0;
    int Hp = 0;
    int Mp = 0;
    int Crit = 0;
    std::string Mode;

    ENGINE_RECORD(charName, Name, Gold, Gem, Gold1, Gem1, Atk, Hp, Mp, Crit, Mode);
};

// A boss of the hunt: IdCharacter names a CharacterID member; six rows per weekday.
struct BossDataSave {
    std::string IdCharacter;
    std::string StrName;
    int ATK = 0;
    int HP = 0;
    int MP = 0;
    int Crit = 0;
    int TimeReset = 0;

    ENGINE_RECORD(IdCharacter, StrName, ATK, HP, MP, Crit, TimeReset);
};
