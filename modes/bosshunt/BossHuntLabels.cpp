/*
 * Writes texts into named parameters of localized labels and passes over a null label, so a panel
 * may leave one unwired.
 */
#include "modes/bosshunt/BossHuntLabels.h"

#include "engine/ui/LocalizationParamsManager.h"

namespace BossHuntLabels {

void SetValue(engine::LocalizationParamsManager* label, const std::string& value) {
    if (label) label->SetParameterValue("value", value, false);
}

void FillStats(const CharacterPrivateData& stats, engine::LocalizationParamsManager* hp,
               engine::LocalizationParamsManager* mp, engine::LocalizationParamsManager* atk,
               engine::LocalizationParamsManager* crit) {
    // The cast drops the fraction: 12.9 shows as 12, and 0.5 as 0.
    const auto whole = [](float value) { return std::to_string(static_cast<int>(value)); };
    SetValue(hp, whole(stats.maxHp));
    SetValue(mp, whole(stats.maxPower));
    SetValue(atk, whole(stats.atk));
    SetValue(crit, whole(stats.crit));
}

void SetBossName(engine::LocalizationParamsManager* label, int number, const std::string& name) {
    if (!label) return;
    // Numbers count from 0, so boss 0 shows "1/6"; the 6 is fixed text and must follow
    // kBossesPerDay.
    label->SetParameterValue("index", std::to_string(number + 1) + "/6", false);
    label->SetParameterValue("bossName", name, false);
}

}  // namespace BossHuntLabels
