#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>

namespace engine {

// The one kept copy of a text: made on the text's first use and kept for the session, so
// a name recorded or stored again and again (a sound's, a tween id) costs no allocation
// after its first time. Only for texts from a small set, such as names in the code.
inline const std::string& InternText(std::string_view text) {
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    static std::unordered_set<std::string, Hash, std::equal_to<>> texts;
    auto it = texts.find(text);
    if (it == texts.end()) it = texts.emplace(text).first;
    return *it;
}

}  // namespace engine
