#pragma once

#include <string>

#include "core/records/CharacterPrivateData.h"

namespace engine {
class LocalizationParamsManager;
}

// How the boss-hunt panels fill their parameter labels.
namespace BossHuntLabels {

// "value" of the label, when there is one.
void SetValue(engine::LocalizationParamsManager* label, const std::string& value);
// A fighter's maximum health, maximum energy, attack and critical chance, as whole numbers.
void FillStats(const CharacterPrivateData& stats, engine::LocalizationParamsManager* hp,
               engine::LocalizationParamsManager* mp, engine::LocalizationParamsManager* atk,
               engine::LocalizationParamsManager* crit);
// "index" = "n/6" and "bossName" of a boss's name label.
void SetBossName(engine::LocalizationParamsManager* label, int number, const std::string& name);

}  // namespace BossHuntLabels
