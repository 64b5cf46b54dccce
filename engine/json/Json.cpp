#include "engine/json/Json.h"

#include <exception>

#include "engine/json/JsonDepth.h"
#include "engine/json/PlainJson.h"

namespace engine {

ParseResult<nlohmann::ordered_json> Json::Parse(std::string_view text) {
    using Result = ParseResult<nlohmann::ordered_json>;
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return Result::Failure("empty JSON text");
    // The game's own texts read quickly; the library reads, or refuses, everything else.
    if (auto plain = PlainJson::Parse(text)) return Result::Success(std::move(*plain));
    if (auto refusal = JsonDepth::Refusal(text)) return Result::Failure(*refusal);
    try {
        return Result::Success(nlohmann::ordered_json::parse(text.begin(), text.end()));
    } catch (const nlohmann::ordered_json::parse_error& error) {
        // The library's own message quotes the text it stopped at; the position is enough.
        return Result::Failure("malformed JSON at byte " + std::to_string(error.byte));
    } catch (const std::exception&) {
        return Result::Failure("unreadable JSON text");
    }
}

std::string Json::Dump(const nlohmann::ordered_json& value) {
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace engine
