/*
 * Checks asset text and hands out typed values from one JSON object. Text goes through ParseObject
 * first, and a reader built over an object then serves lookups by key. An absent key yields the
 * fallback silently and a mistyped one yields it with a logged error, so the result alone does not
 * tell a caller which happened.
 */
#include "engine/anim/AssetReader.h"

#include "engine/core/Log.h"

namespace engine {

// Only the context is owned: object_ is a reference, so the JSON must outlive the reader.
AssetReader::AssetReader(const nlohmann::json& object, std::string context)
    : object_(object), context_(std::move(context)) {}

std::optional<nlohmann::json> AssetReader::ParseObject(const std::string& text, const std::string& source) {
    // The false turns exceptions off, so malformed text comes back as a discarded value, which has
    // to be tested before use.
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded()) {
        Log::Error(source + ": not valid JSON");
        return std::nullopt;
    }
    if (!parsed.is_object()) {
        Log::Error(source + ": expected a JSON object");
        return std::nullopt;
    }
    return parsed;
}

// Guards each at() call below, which would throw on a missing key. A key holding null counts as
// present and so fails the type checks.
bool AssetReader::Has(const char* key) const { return object_.is_object() && object_.contains(key); }

std::string AssetReader::String(const char* key, std::string fallback) const {
    if (!Has(key)) return fallback;
    const auto& value = object_.at(key);
    if (!value.is_string()) {
        Log::Error(context_ + ": \"" + key + "\" must be a string");
        return fallback;
    }
    return value.get<std::string>();
}

float AssetReader::Number(const char* key, float fallback) const {
    if (!Has(key)) return fallback;
    const auto& value = object_.at(key);
    // Whole numbers pass too: 1 reads as 1.0f.
    if (!value.is_number()) {
        Log::Error(context_ + ": \"" + key + "\" must be a number");
        return fallback;
    }
    return value.get<float>();
}

bool AssetReader::Bool(const char* key, bool fallback) const {
    if (!Has(key)) return fallback;
    const auto& value = object_.at(key);
    if (!value.is_boolean()) {
        Log::Error(context_ + ": \"" + key + "\" must be true or false");
        return fallback;
    }
    return value.get<bool>();
}

const nlohmann::json& AssetReader::Array(const char* key) const {
    // Static because the function returns a reference, which must stay valid after the call.
    static const nlohmann::json empty = nlohmann::json::array();
    if (!Has(key)) return empty;
    const auto& value = object_.at(key);
    if (!value.is_array()) {
        Log::Error(context_ + ": \"" + key + "\" must be an array");
        return empty;
    }
    return value;
}

MethodArg AssetReader::Argument() const {
    const int given = (Has("int") ? 1 : 0) + (Has("float") ? 1 : 0) + (Has("string") ? 1 : 0);
    if (given > 1) {
        Log::Error(context_ + ": give at most one of \"int\", \"float\" and \"string\"; the event carries none");
        return {};
    }
    if (Has("int")) {
        const auto& value = object_.at("int");
        // 1.0 is stored as a floating-point value and is refused here.
        if (value.is_number_integer()) return value.get<int>();
        Log::Error(context_ + ": \"int\" must be a whole number");
        return {};
    }
    // A mistyped "float" still gives an argument, 0, and a mistyped "string" an empty one.
    if (Has("float")) return Number("float", 0.0f);
    if (Has("string")) return String("string");
    return {};
}

}  // namespace engine
