/*
 * Finds catalogue products by id or, for the fighter packs, by position. The pack searches go
 * through PackAt, which gives null for bought entries and positions outside the list, so both are
 * skipped alike. Returned pointers lead into listIapElement: edits reach the record, and resizing
 * the list can invalidate them.
 */
#include "core/records/IAPDataSave.h"

#include <algorithm>

#include "engine/core/Random.h"

IapElement* IAPDataSave::GetElementIapById(IapEnum iapEnum) {
    for (auto& element : listIapElement) {
        if (element.iapEnum == iapEnum) return &element;
    }
    return nullptr;
}

IapElement* IAPDataSave::GetElemenPacktNotBought() {
    std::vector<IapElement*> open;
    for (int position = FirstPack; position <= LastPack; ++position) {
        if (IapElement* pack = PackAt(position)) open.push_back(pack);
    }
    if (open.empty()) return nullptr;
    return open[engine::Random::Range(0, static_cast<int>(open.size()))];
}

IapElement* IAPDataSave::GetNextPack(int position) {
    // From position -1 the search starts at 2; from 11 it starts at 12 and ends at once with null.
    for (int next = std::max(position + 1, FirstPack); next <= LastPack; ++next) {
        if (IapElement* pack = PackAt(next)) return pack;
    }
    return nullptr;
}

IapElement* IAPDataSave::GetPrevPack(int position) {
    for (int prev = std::min(position - 1, LastPack); prev >= FirstPack; --prev) {
        if (IapElement* pack = PackAt(prev)) return pack;
    }
    return nullptr;
}

IapElement* IAPDataSave::PackAt(int position) {
    if (position < 0 || position >= static_cast<int>(listIapElement.size())) return nullptr;
    IapElement& element = listIapElement[position];
    return element.isBought ? nullptr : &element;
}
