/*
 * Searches the hub's lists by id from front to back, so the first match wins; the pointer returned
 * goes stale once its vector grows or is re-sorted.
 */
#include "core/hub/CollectionLookup.h"

ElementDataCharacter* CollectionLookup::First(std::vector<ElementDataCharacter>& list, int id) {
    for (auto& record : list) {
        if (static_cast<int>(record.name) == id) return &record;
    }
    return nullptr;
}

ElementDataCharacter* CollectionLookup::Find(int id) const {
    if (id < kFirstCustom) return First(roster_, id);
    if (id <= kLastCustom) return First(custom_, id);
    // Campaign ids are not compared: 199 and 250 both yield this one record.
    return &campaign_;
}

int CollectionLookup::IndexInRoster(int id) const {
    for (size_t i = 0; i < roster_.size(); ++i) {
        if (static_cast<int>(roster_[i].name) == id) return static_cast<int>(i);
    }
    return -1;
}
