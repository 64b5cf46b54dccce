#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace gameserver {

// The JSON object of a request body, read field by field. A field that is missing or of
// another type reads as nothing and leaves the reason in problem(), which names the field
// and never its value (it may be a password). Fields the server does not know are ignored.
class RequestBody {
public:
    // Nothing, with the reason, when the text is not a JSON object.
    static std::optional<RequestBody> Parse(std::string_view text, std::string& problem);

    // A JSON string of at most maxBytes bytes.
    std::optional<std::string> String(const char* field, size_t maxBytes);
    // A JSON integer from min to max; a number with a fraction part is not one.
    std::optional<int64_t> Int(const char* field, int64_t min, int64_t max);

    const std::string& problem() const { return problem_; }

private:
    explicit RequestBody(nlohmann::ordered_json object) : object_(std::move(object)) {}
    const nlohmann::ordered_json* Field(const char* field);
    void Refuse(const char* field, const char* reason);

    nlohmann::ordered_json object_;
    std::string problem_;
};

}  // namespace gameserver
