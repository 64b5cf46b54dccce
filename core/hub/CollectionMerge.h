#pragma once

#include <vector>

#include "core/hub/CollectionLookup.h"
#include "core/records/ElementDataCharacter.h"

// Brings the saved roster collection up to date with the collection template, and keeps
// it in display order.
class CollectionMerge {
public:
    // Appends template fighters the collection lacks and opens saved ones still marked
    // coming soon; template fighters still coming soon are skipped. True when anything
    // changed.
    static bool Merge(std::vector<ElementDataCharacter>& roster, const std::vector<ElementDataCharacter>& templateList,
                      const CollectionLookup& lookup);
    // Owned fighters first, each group by ascending id.
    static void Sort(std::vector<ElementDataCharacter>& roster);
    // Negative when a comes first.
    static int SortCharacter(const ElementDataCharacter& a, const ElementDataCharacter& b);
};
