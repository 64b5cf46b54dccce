/*
 * Makes single random tries at an owned fighter, either by drawing an id or by drawing an index
 * and reading the id there. Callers run the matching CanDraw test first and then repeat the try
 * until it yields a value.
 */
#include "flow/loading/FighterDraw.h"

#include "core/ObjectPooling.h"
#include "engine/core/Random.h"
#include "flow/loading/PickSlot.h"

namespace {

// An empty collection gives -1, which ends the CanDraw loops at once.
int LastIndex(const ObjectPooling& hub) { return static_cast<int>(hub.listElementDataCharacter.size()) - 1; }

int IdAt(const ObjectPooling& hub, int index) {
    return static_cast<int>(hub.listElementDataCharacter[static_cast<size_t>(index)].name);
}

}  // namespace

std::optional<int> FighterDraw::TryOwnedId(ObjectPooling& hub, int first) {
    const int drawn = engine::Random::RangeInclusive(first, LastIndex(hub));
    const ElementDataCharacter* record = hub.GetDataCollectElementById(drawn);
    if (!record || record->unlockType != UnlockType::None) return std::nullopt;
    return static_cast<int>(record->name);
}

bool FighterDraw::CanDrawOwnedId(ObjectPooling& hub, int first, std::optional<int> excluded) {
    for (int id = first; id <= LastIndex(hub); ++id) {
        // An empty excluded differs from every id, so without an exclusion no candidate is
        // skipped.
        if (id != excluded && PickSlot::IsOwned(hub, id)) return true;
    }
    return false;
}

std::optional<int> FighterDraw::TryOwnedAtIndex(ObjectPooling& hub) {
    const int last = LastIndex(hub);
    // Index 0 is never drawn, so fewer than two records leave no valid range.
    if (last < 1) return std::nullopt;
    const int id = IdAt(hub, engine::Random::RangeInclusive(1, last));
    return PickSlot::IsOwned(hub, id) ? std::optional<int>(id) : std::nullopt;
}

bool FighterDraw::CanDrawOwnedAtIndex(ObjectPooling& hub) {
    for (int index = 1; index <= LastIndex(hub); ++index) {
        if (PickSlot::IsOwned(hub, IdAt(hub, index))) return true;
    }
    return false;
}
