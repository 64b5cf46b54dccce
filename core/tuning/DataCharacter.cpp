#include "core/tuning/DataCharacter.h"

#include <string>

#include "core/hub/HubAsset.h"
#include "core/records/CharacterID.h"
#include "engine/core/Log.h"

namespace {

constexpr int kFirstCustomId = static_cast<int>(CharacterID::CustomWarriors0);
constexpr int kLastCustomId = static_cast<int>(CharacterID::CustomGodForm);

// The entries of the damage list the fighter kits' skills read.
struct SkillDamageEntry {
    int index;
    const char* skill;
};
constexpr SkillDamageEntry kSkillDamageEntries[] = {{5, "normal shot"}, {6, "ultimate"}, {7, "other skill"}};

// A skill whose entry is missing deals nothing (the damage reckoning refuses the index);
// the tuning says so once, at load, rather than at every hit.
void CheckSkillDamageEntries(const CharacterGeneralData& general, const std::string& path) {
    const size_t size = general.listDmgVariable.size();
    for (const SkillDamageEntry& entry : kSkillDamageEntries) {
        if (static_cast<size_t>(entry.index) < size) continue;
        engine::Log::Error("Data asset \"" + path + "\": the damage list listDmgVariable has " + std::to_string(size) +
                           " entries and none at index " + std::to_string(entry.index) + ", the " + entry.skill +
                           "'s; that skill deals no damage");
    }
}

const CharacterPrivateData* Find(const std::vector<CharacterPrivateData>& list, int id) {
    for (const auto& record : list) {
        if (static_cast<int>(record.name) == id) return &record;
    }
    return nullptr;
}

}  // namespace

engine::ParseResult<DataCharacter> DataCharacter::Load(const std::string& path) {
    auto loaded = HubAsset::TryLoad<DataCharacter>(path);
    if (loaded) CheckSkillDamageEntries(loaded.value().dataGeneral, path);
    return loaded;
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
