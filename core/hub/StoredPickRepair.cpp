/*
 * Checks a stored fighter pick against the collection lookup, overwrites a bad one in place, and
 * writes the error line that InRange uses too.
 */
#include "core/hub/StoredPickRepair.h"

bool StoredPickRepair::Fighter(CharacterID& pick, const CollectionLookup& lookup, const std::string& record,
                               const std::string& field) {
    const int id = static_cast<int>(pick);
    // Campaign opponents share one record; none of them is a fighter the player can pick.
    const bool pickable = id <= CollectionLookup::kLastCustom && lookup.Find(id) != nullptr;
    // The fallback and Custom pass without needing a record, so a pick that was already repaired
    // is not reported again on the next check.
    if (pick == kFallbackPick || pick == CharacterID::Custom || pickable) return false;
    Report(record, field, std::to_string(id), std::to_string(static_cast<int>(kFallbackPick)));
    pick = kFallbackPick;
    return true;
}

void StoredPickRepair::Report(const std::string& record, const std::string& field, const std::string& stored,
                              const std::string& repaired) {
    engine::Log::Error("Saved record \"" + record + "\": field '" + field + "' holds " + stored +
                       ", which is out of range; repaired to " + repaired + " and saved");
}
