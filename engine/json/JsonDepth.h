#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Guards the readers of outside data (saved records, settings files, the credential file,
// server replies) against texts nested so deep that walking them would run out of stack.
class JsonDepth {
public:
    static constexpr int kMaxDepth = 256;

    // The reason to refuse a text whose arrays and objects nest deeper than kMaxDepth;
    // none for any other text, well-formed or not (the parser judges the rest).
    static std::optional<std::string> Refusal(std::string_view text);
};

}  // namespace engine
