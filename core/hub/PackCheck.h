#pragma once

#include <optional>
#include <vector>

#include "core/hub/CollectionLookup.h"
#include "core/records/IAPDataSave.h"
#include "core/records/IapElement.h"
#include "core/records/IapEnum.h"

// The pack bookkeeping after a fighter is unlocked: which catalogue pack holds the
// fighter, and whether every fighter of it is now owned.
class PackCheck {
public:
    // The catalogue holds one entry per product at its IapEnum position; the fighter
    // packs run from 2 up to the all-fighters pack, which is marked once every fighter
    // is owned.
    static constexpr int kFirstFighterPack = 2;
    static constexpr int kAllFightersPosition = static_cast<int>(IapEnum::OneForAllPack);
    static constexpr int kLastFighterPack = kAllFightersPosition - 1;

    // Position of the last fighter pack whose rewards give this fighter; a gold or gem
    // amount equal to the id is not a match.
    static std::optional<size_t> FindPack(const IAPDataSave& catalogue, int characterID);
    static bool AllFightersOwned(const IapElement& pack, const CollectionLookup& lookup);
    // True for an empty roster.
    static bool AllOwned(const std::vector<ElementDataCharacter>& roster);
};
