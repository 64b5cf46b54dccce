/*
 * Brings new template fighters into the saved roster, and orders a roster by ownership and then
 * id. Merge appends at the end without sorting, so display order needs a Sort afterwards.
 */
#include "core/hub/CollectionMerge.h"

#include <algorithm>

bool CollectionMerge::Merge(std::vector<ElementDataCharacter>& roster,
                            const std::vector<ElementDataCharacter>& templateList, const CollectionLookup& lookup) {
    bool changed = false;
    for (const auto& entry : templateList) {
        if (entry.unlockType == UnlockType::CommingSoon) continue;
        // The lookup must wrap this same roster: a roster id appended here is then found if the
        // template repeats it, and is not added twice.
        ElementDataCharacter* saved = lookup.Find(static_cast<int>(entry.name));
        if (!saved) {
            roster.push_back(entry);
            changed = true;
        } else if (saved->unlockType == UnlockType::CommingSoon) {
            // Only the unlock type is taken over; the rest of the saved record stays as it was.
            saved->unlockType = entry.unlockType;
            changed = true;
        }
    }
    return changed;
}

int CollectionMerge::SortCharacter(const ElementDataCharacter& a, const ElementDataCharacter& b) {
    const bool aOwned = a.unlockType == UnlockType::None;
    const bool bOwned = b.unlockType == UnlockType::None;
    // Owned fighter 40 against locked fighter 3 gives -1, so 40 comes first despite its higher id.
    if (aOwned != bOwned) return aOwned ? -1 : 1;
    const int ida = static_cast<int>(a.name);
    const int idb = static_cast<int>(b.name);
    return ida < idb ? -1 : (ida > idb ? 1 : 0);
}

void CollectionMerge::Sort(std::vector<ElementDataCharacter>& roster) {
    std::sort(roster.begin(), roster.end(),
              [](const ElementDataCharacter& a, const ElementDataCharacter& b) { return SortCharacter(a, b) < 0; });
}
