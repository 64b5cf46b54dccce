#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/MethodTable.h"

namespace engine {

// Reads the fields of one JSON object of an animation asset. A field of the wrong type
// is logged as an error naming the asset and the place, and reads as the fallback.
class AssetReader {
public:
    AssetReader(const nlohmann::json& object, std::string context);

    // The text as an object; a malformed text, or one that is not an object, is logged.
    static std::optional<nlohmann::json> ParseObject(const std::string& text, const std::string& source);

    const std::string& context() const { return context_; }
    bool Has(const char* key) const;
    std::string String(const char* key, std::string fallback = {}) const;
    float Number(const char* key, float fallback) const;
    bool Bool(const char* key, bool fallback) const;
    // The array under key, or an empty one when the key is absent.
    const nlohmann::json& Array(const char* key) const;
    // The event argument given as "int", "float" or "string"; at most one may be present.
    MethodArg Argument() const;

private:
    const nlohmann::json& object_;
    std::string context_;
};

}  // namespace engine
