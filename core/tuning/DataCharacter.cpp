#include "core/tuning/DataCharacter.h"

#include "core/hub/HubAsset.h"
#include "core/records/CharacterID.h"

namespace {

constexpr int kFirstCustomId = static_cast<int>(CharacterID::CustomWarriors0);
constexpr int kLastCustomId = static_cast<int>(CharacterID::CustomGodForm);

std::optional<CharacterPrivateData> FindCopy(const std::vector<CharacterPrivateData>& list, int id) {
    for (const auto& record : list) {
        if (static_cast<int>(record.name) == id) return DataCharacter::ReturnNewCharacter(record);
    }
    return std::nullopt;
}

}  // namespace

engine::ParseResult<DataCharacter> DataCharacter::Load(const std::string& path) {
    return HubAsset::TryLoad<DataCharacter>(path);
}

std::optional<CharacterPrivateData> DataCharacter::GetPrivateData(int id) const {
    if (id < kFirstCustomId) return FindCopy(listDataPrivate, id);
    if (id <= kLastCustomId) return FindCopy(listDataCustom, id);
    return std::nullopt;
}

const ParamForModeNpc* DataCharacter::GetParamModeNpc(ModeNpc mode) const {
    for (const auto& param : listDataModeNpc) {
        if (param.modeNpc == mode) return &param;
    }
    return nullptr;
}

CharacterPrivateData DataCharacter::ReturnNewCharacter(const CharacterPrivateData& record) {
    // Every member is a value (the idle reference is a template key), so a plain copy
    // already owns its own effect list.
    return record;
}
