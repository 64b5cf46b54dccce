#pragma once

#include <string>

#include "core/records/CharacterPrivateData.h"

namespace engine {
class LocalizationParamsManager;
}

// The name and the four stats of a fighter's info card, each shown through its text's
// parameter "value".
struct FighterInfoCard {
    engine::LocalizationParamsManager* lcName = nullptr;
    engine::LocalizationParamsManager* lcParamHP = nullptr;
    engine::LocalizationParamsManager* lcParamMP = nullptr;
    engine::LocalizationParamsManager* lcParamATK = nullptr;
    engine::LocalizationParamsManager* lcParamCrit = nullptr;

    // A record without a name is the custom hero, shown with the player's hero name.
    void Show(const CharacterPrivateData& record) const;
    // The random entry: "RANDOM" and "?" for every stat.
    void ShowRandom() const;

    // A number as its plain text: 1200 reads "1200", 7.5 reads "7.5".
    static std::string Number(float value);
};
