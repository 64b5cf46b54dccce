/*
 * Counts open brackets in one pass without recursion, so deep nesting costs this check no stack.
 */
#include "engine/json/JsonDepth.h"

namespace engine {

std::optional<std::string> JsonDepth::Refusal(std::string_view text) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string and brackets behind it stay text.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) {
                return "JSON nested deeper than " + std::to_string(kMaxDepth) + " levels at byte " + std::to_string(i);
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Stray closers cannot push the count below zero and hide later nesting.
            --depth;
        }
    }
    return std::nullopt;
}

}  // namespace engine
