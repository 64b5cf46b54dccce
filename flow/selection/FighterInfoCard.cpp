/*
 * Turns a stats record into text and hands it to the card's localized texts, skipping any that are
 * not assigned.
 */
#include "flow/selection/FighterInfoCard.h"

#include <cmath>
#include <string>

#include "core/ObjectPooling.h"
#include "engine/ui/LocalizationParamsManager.h"

namespace {

void SetValue(engine::LocalizationParamsManager* text, const std::string& value) {
    if (text) text->SetParameterValue("value", value);
}

}  // namespace

void FighterInfoCard::Show(const CharacterPrivateData& record) const {
    std::string name = record.strName;
    if (name.empty()) {
        if (const ObjectPooling* hub = ObjectPooling::THIS.get()) name = hub->UserEmpty.strCustomName.value_or("");
    }
    SetValue(lcName, name);
    SetValue(lcParamHP, Number(record.maxHp));
    SetValue(lcParamMP, Number(record.maxPower));
    SetValue(lcParamATK, Number(record.atk));
    SetValue(lcParamCrit, Number(record.crit));
}

void FighterInfoCard::ShowRandom() const {
    SetValue(lcName, "RANDOM");
    for (auto* stat : {lcParamHP, lcParamMP, lcParamATK, lcParamCrit}) SetValue(stat, "?");
}

std::string FighterInfoCard::Number(float value) {
    // Whole values under 1e15 fit a long long, so 1200 prints without decimals. NaN, infinities
    // and larger values take the path below.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15f) {
        return std::to_string(static_cast<long long>(value));
    }
    // std::to_string writes six decimals: 7.5 becomes "7.500000" and loses five zeros.
    std::string text = std::to_string(value);
    while (!text.empty() && text.back() == '0') text.pop_back();
    // A fraction too small for six decimals, such as 0.0000001, is down to "0." here and ends as
    // "0".
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}
