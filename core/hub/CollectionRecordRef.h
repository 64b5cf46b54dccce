#pragma once

#include <cstddef>

#include "core/records/ElementDataCharacter.h"
#include "engine/core/Object.h"

class ObjectPooling;

// What the hub's collection lookup hands out: a fighter's collection record named by its
// id and found again in the hub's lists at every use, so that whoever keeps one still
// names the same fighter after a save re-sorts the collection or a load replaces it. It
// converts to a plain pointer for use at once; null when the hub is gone or the lists
// hold no record for the id.
class CollectionRecordRef {
public:
    CollectionRecordRef() = default;
    CollectionRecordRef(std::nullptr_t) {}  // NOLINT: an empty result, as a null pointer reads
    CollectionRecordRef(ObjectPooling* hub, int id);

    int id() const { return id_; }
    ElementDataCharacter* get() const;
    ElementDataCharacter* operator->() const { return get(); }
    ElementDataCharacter& operator*() const { return *get(); }
    operator ElementDataCharacter*() const { return get(); }  // NOLINT: used at once like the pointer it was

private:
    engine::Ref<ObjectPooling> hub_;
    int id_ = 0;
};
