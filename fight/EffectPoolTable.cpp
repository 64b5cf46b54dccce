/*
 * Loads the effect table from a JSON asset and looks entries up by using the enum value as the
 * index, with the entry's own tag as a check.
 */
#include "fight/EffectPoolTable.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"

engine::ParseResult<EffectPoolTable> EffectPoolTable::Load(const std::string& path) {
    const auto text = engine::Assets::LoadText(path);
    if (!text) {
        const std::string error = "EffectPoolTable: no asset \"" + path + "\"";
        engine::Log::Error(error);
        return engine::ParseResult<EffectPoolTable>::Failure(error);
    }
    auto read = engine::Json::Read<EffectPoolTable>(*text);
    if (!read) {
        const std::string error = "EffectPoolTable: asset \"" + path + "\" unreadable: " + read.error();
        engine::Log::Error(error);
        return engine::ParseResult<EffectPoolTable>::Failure(error);
    }
    const auto& items = read.value().items;
    // A misplaced entry is logged but does not fail the load; Entry later refuses that position
    // while the others stay usable.
    for (size_t i = 0; i < items.size(); ++i) {
        if (static_cast<size_t>(items[i].tag) != i) {
            engine::Log::Error("EffectPoolTable: entry " + std::to_string(i) + " names member " +
                               std::to_string(static_cast<int>(items[i].tag)) + "; member " + std::to_string(i) +
                               " has no entry");
        }
    }
    return read;
}

const ObjectPool* EffectPoolTable::Entry(EffectEnum member) const {
    const auto index = static_cast<size_t>(member);
    // The bound is tested before the tag is read. A negative value becomes a huge size_t and fails
    // here too.
    if (index >= items.size() || items[index].tag != member) return nullptr;
    return &items[index];
}
