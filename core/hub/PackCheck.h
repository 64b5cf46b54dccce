#pragma once

#include <optional>
#include <vector>

#include "core/hub/CollectionLookup.h"
#include "core/records/IAPDataSave.h"
#include "core/records/IapElement.h"

// The pack bookkeeping after a fighter is unlocked: which catalogue pack holds the
// fighter, and whether every fighter of it is now owned.
class PackCheck {
public:
    static constexpr int kFirstFighterPack = 2;
    static constexpr int kLastFighterPack = 8;
    // The catalogue position marked when every fighter is owned.
    static constexpr int kAllFightersPosition = 8;

    // Position of the last fighter pack whose rewards give this fighter; a gold or gem
    // amount equal to the id is not a match.
    static std::optional<size_t> FindPack(const IAPDataSave& catalogue, int characterID);
    static bool AllFightersOwned(const IapElement& pack, const CollectionLookup& lookup);
    // True for an empty roster.
    static bool AllOwned(const std::vector<ElementDataCharacter>& roster);
};
