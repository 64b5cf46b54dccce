#pragma once

#include <string>
#include <type_traits>

#include "core/hub/CollectionLookup.h"
#include "core/records/CharacterID.h"
#include "engine/core/Log.h"

// Mends stored fighter picks, enumerations and indexes that a saved record holds outside
// their range, so that a bad value read once does not block a start on every later run.
// Each repair is logged as an error naming the record and the field; the caller saves.
class StoredPickRepair {
public:
    // The fallback the scene switch takes for a pick without a collection record.
    static constexpr CharacterID kFallbackPick = CharacterID::None;  // a random owned fighter

    // A pick with no roster or custom-class record becomes the fallback. True when it changed.
    static bool Fighter(CharacterID& pick, const CollectionLookup& lookup, const std::string& record,
                        const std::string& field);

    // A value outside first..last becomes first. True when it changed.
    template <class T>
    static bool InRange(T& value, T first, T last, const std::string& record, const std::string& field) {
        const auto raw = Raw(value);
        if (raw >= Raw(first) && raw <= Raw(last)) return false;
        Report(record, field, std::to_string(raw), std::to_string(Raw(first)));
        value = first;
        return true;
    }

private:
    template <class T>
    static long long Raw(T value) {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<long long>(static_cast<std::underlying_type_t<T>>(value));
        } else {
            return static_cast<long long>(value);
        }
    }
    static void Report(const std::string& record, const std::string& field, const std::string& stored,
                       const std::string& repaired);
};
