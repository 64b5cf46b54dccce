#include "core/tuning/DataCharacter.h"

#include "core/hub/HubAsset.h"
#include "core/records/CharacterID.h"

namespace {

constexpr int kFirstCustomId = static_cast<int>(CharacterID::CustomWarriors0);
constexpr int kLastCustomId = static_cast<int>(CharacterID::CustomGodForm);

const CharacterPrivateData* Find(const std::vector<CharacterPrivateData>& list, int id) {
    for (const auto& record : list) {
        if (static_cast<int>(record.name) == id) return &record;
    }
    return nullptr;
}

}  // namespace

engine::ParseResult<DataCharacter> DataCharacter::Load(const std::string& path) {
    return HubAsset::TryLoad<DataCharacter>(path);
}

std::optional<CharacterPrivateData> DataCharacter::GetPrivateData(int id) const {
    const CharacterPrivateData* record = FindPrivateData(id);
    return record ? std::optional(ReturnNewCharacter(*record)) : std::nullopt;
}

const CharacterPrivateData* DataCharacter::FindPrivateData(int id) const {
    if (id < kFirstCustomId) return Find(listDataPrivate, id);
    if (id <= kLastCustomId) return Find(listDataCustom, id);
    return nullptr;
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
