/*
 * Turns a request body into a JSON object and reads typed, bounded fields from it. Parse rejects
 * text that is not an object; String and Int then fetch through Field and report through Refuse. A
 * failed read returns nothing and does not stop later reads, so a caller can read several fields
 * first and check them together.
 */
#include "tools/gameserver/RequestBody.h"

#include "engine/json/Json.h"

namespace gameserver {

std::optional<RequestBody> RequestBody::Parse(std::string_view text, std::string& problem) {
    auto parsed = engine::Json::Parse(text);
    if (!parsed) {
        problem = "body is not JSON: " + parsed.error();
        return std::nullopt;
    }
    if (!parsed.value().is_object()) {
        problem = "body is not a JSON object";
        return std::nullopt;
    }
    return RequestBody(std::move(parsed.value()));
}

const nlohmann::ordered_json* RequestBody::Field(const char* field) {
    const auto found = object_.find(field);
    if (found == object_.end()) {
        Refuse(field, "is missing");
        return nullptr;
    }
    return &*found;
}

// Only the first reason is kept: if both "username" and "password" are missing and are read in
// that order, the problem names "username".
void RequestBody::Refuse(const char* field, const char* reason) {
    if (problem_.empty()) problem_ = std::string("field \"") + field + "\" " + reason;
}

std::optional<std::string> RequestBody::String(const char* field, size_t maxBytes) {
    const auto* value = Field(field);
    if (value == nullptr) return std::nullopt;
    if (!value->is_string()) {
        Refuse(field, "is not a string");
        return std::nullopt;
    }
    const auto& text = value->get_ref<const std::string&>();
    if (text.size() > maxBytes) {
        Refuse(field, "is too long");
        return std::nullopt;
    }
    return text;
}

std::optional<int64_t> RequestBody::Int(const char* field, int64_t min, int64_t max) {
    const auto* value = Field(field);
    if (value == nullptr) return std::nullopt;
    if (value->is_number_integer() && !value->is_number_unsigned()) {
        const auto number = value->get<int64_t>();
        if (number >= min && number <= max) return number;
    } else if (value->is_number_unsigned()) {
        // Above the largest signed 64-bit value, or at least read as unsigned: compare unsigned.
        const auto number = value->get<uint64_t>();
        // The test on max comes first because a negative max cast to unsigned would become huge.
        // With a max of 2147483647, the value 2147483648 fails here and is refused as out of
        // range.
        if (max >= 0 && number <= static_cast<uint64_t>(max) && static_cast<int64_t>(number) >= min) {
            return static_cast<int64_t>(number);
        }
    } else {
        Refuse(field, "is not an integer");
        return std::nullopt;
    }
    Refuse(field, "is out of range");
    return std::nullopt;
}

}  // namespace gameserver
