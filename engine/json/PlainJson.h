#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace engine {

// A quick reader for the JSON the game itself writes and ships: ASCII strings with the
// short escapes, numbers, literals, arrays and objects no deeper than JsonDepth allows.
// It builds the very tree nlohmann's parser builds (the same number kinds, the same key
// order, a repeated key keeping its first place and its last value) several times
// faster. Anything else, malformed or merely unusual (a \u escape, a byte above 0x7f, a
// byte order mark, a number out of range), is declined, for the library's parser to
// read or refuse with its own message.
class PlainJson {
public:
    static std::optional<nlohmann::ordered_json> Parse(std::string_view text);
};

}  // namespace engine
