/*
 * Merges the kit lists of the roster, the elites and the custom kits into one map keyed by fighter
 * id, and answers lookups from it. Find hands out pointers into that map, which is built on first
 * use and not changed afterwards, so they stay valid until the program ends. EffectKeys takes a
 * definition's fixed keys and adds the effects that the id's own settings put behind the choices
 * in its events.
 */
#include "roster/kit/KitRegistry.h"

#include <algorithm>
#include <map>

#include "engine/json/EnumNames.h"
#include "roster/01_25/RosterKits.h"
#include "roster/26_51/Kits26To30.h"
#include "roster/26_51/Kits31To36.h"
#include "roster/26_51/Kits37To42.h"
#include "roster/26_51/Kits43To46.h"
#include "roster/26_51/Kits47To51.h"
#include "roster/52_62/Kits52To57.h"
#include "roster/52_62/Kits58To62.h"
#include "roster/custom/CustomKitsPivateSuperHeroWarriors.h"
#include "roster/custom/CustomKitsGodNinja.h"
#include "roster/elites/EliteKits.h"

namespace {

const std::map<int, KitEntry>& Table() {
    static const std::map<int, KitEntry> table = [] {
        std::map<int, KitEntry> entries;
        // Entries are assigned by id, so the order of these loops matters: an id found in two
        // lists keeps the entry of the later one.
        for (const auto& [id, entry] : RosterKits()) entries[id] = entry;
        for (const auto& [id, entry] : Kits26To30()) entries[id] = entry;
        for (const auto& [id, entry] : Kits31To36()) entries[id] = entry;
        for (const auto& [id, entry] : Kits37To42()) entries[id] = entry;
        for (const auto& [id, entry] : Kits43To46()) entries[id] = entry;
        for (const auto& [id, entry] : Kits47To51()) entries[id] = entry;
        for (const auto& [id, entry] : Kits52To57()) entries[id] = entry;
        for (const auto& [id, entry] : Kits58To62()) entries[id] = entry;
        for (const auto& [id, entry] : EliteKits()) entries[id] = entry;
        for (const auto& [id, entry] : CustomKitsPivateSuperHeroWarriors()) entries[id] = entry;
        for (const auto& [id, entry] : CustomKitsGodNinja()) entries[id] = entry;
        return entries;
    }();
    return table;
}

// Every value but Skill2FX reads skill3FX, None included, so None has to be dropped before the
// call, as addChoice does.
EffectEnum Chosen(const KitSettings& settings, EffectChoice choice) {
    return choice == EffectChoice::Skill2FX ? settings.skill2FX : settings.skill3FX;
}

}  // namespace

const KitEntry* KitRegistry::Find(int id) {
    const auto it = Table().find(id);
    return it == Table().end() ? nullptr : &it->second;
}

// The ids come out in ascending order, the order of the map.
std::vector<int> KitRegistry::Ids() {
    std::vector<int> ids;
    for (const auto& [id, entry] : Table()) ids.push_back(id);
    return ids;
}

std::vector<std::string> KitRegistry::EffectKeys(int id) {
    const KitEntry* entry = Find(id);
    if (!entry) return {};
    const KitDefinition& definition = entry->definition();
    std::vector<std::string> keys = definition.FixedEffectKeys();
    auto addChoice = [&](const EffectKey& key) {
        if (key.choice == EffectChoice::None) return;
        std::string name(engine::EnumNames<EffectEnum>::Name(Chosen(entry->settings, key.choice)));
        // A name is added once: two hits that both choose Skill2FX, set to HitAtkFx, give a single
        // "HitAtkFx", and none if the fixed keys hold it already.
        if (std::find(keys.begin(), keys.end(), name) == keys.end()) keys.push_back(std::move(name));
    };
    for (const KitEvent& event : definition.events) {
        if (auto* hit = std::get_if<HitEventDef>(&event.step)) addChoice(hit->effect);
        if (auto* projectile = std::get_if<ProjectileDef>(&event.step)) addChoice(projectile->effect);
    }
    return keys;
}
