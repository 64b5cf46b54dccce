#pragma once

#include <vector>

#include "core/records/ElementDataCharacter.h"

// Finds a fighter's collection record by id. The id alone picks the list: the roster up
// to 188, the custom hero classes from 189 to 198, and one shared record for every
// campaign opponent from 199 up.
class CollectionLookup {
public:
    static constexpr int kFirstCustom = 189;
    static constexpr int kLastCustom = 198;

    CollectionLookup(std::vector<ElementDataCharacter>& roster, std::vector<ElementDataCharacter>& custom,
                     ElementDataCharacter& campaign)
        : roster_(roster), custom_(custom), campaign_(campaign) {}

    // The record itself, for the caller to change and save; null when the list has none.
    ElementDataCharacter* Find(int id) const;
    // Position in the roster list, whatever the id; -1 when absent.
    int IndexInRoster(int id) const;

private:
    static ElementDataCharacter* First(std::vector<ElementDataCharacter>& list, int id);

    std::vector<ElementDataCharacter>& roster_;
    std::vector<ElementDataCharacter>& custom_;
    ElementDataCharacter& campaign_;
};
