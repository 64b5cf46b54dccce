#pragma once

#include <string>
#include <vector>

#include "engine/json/ParseResult.h"
#include "engine/json/Record.h"
#include "fight/EffectEnum.h"
#include "fight/ObjectPool.h"

// The effect pool's content: one entry per EffectEnum member, at the member's value, and
// the members every fight needs, pooled once at start-up.
struct EffectPoolTable {
    inline static const std::string kAssetPath = "data/EffectPoolTable";

    std::vector<ObjectPool> items;
    std::vector<EffectEnum> listEffectForAll;

    ENGINE_RECORD(items, listEffectForAll);

    // Reads the asset; a missing or unreadable file, and every entry that sits at another
    // member's position, is a logged error.
    static engine::ParseResult<EffectPoolTable> Load(const std::string& path = kAssetPath);

    // The entry of a member; null when the entry at the member's value is missing or names
    // another member.
    const ObjectPool* Entry(EffectEnum member) const;
};
