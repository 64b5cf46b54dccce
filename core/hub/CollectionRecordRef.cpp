/*
 * Turns a stored id into a record through a short-lived lookup on the hub's lists; the pointer
 * aims into those lists, not into the lookup.
 */
#include "core/hub/CollectionRecordRef.h"

#include "core/ObjectPooling.h"
#include "core/hub/CollectionLookup.h"

CollectionRecordRef::CollectionRecordRef(ObjectPooling* hub, int id) : hub_(hub), id_(id) {}

ElementDataCharacter* CollectionRecordRef::get() const {
    ObjectPooling* hub = hub_.get();
    if (!hub) return nullptr;
    return CollectionLookup(hub->listElementDataCharacter, hub->listElementDataCustom, hub->elementNPCcharacter)
        .Find(id_);
}
