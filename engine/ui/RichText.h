#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

// One stretch of rich text that draws the same way: some text, or one sprite glyph.
struct RichTextRun {
    std::string text;
    std::optional<Color> color;  // none: the text's own colour
    std::optional<float> size;   // none: the text's own size
    std::string sprite;          // the glyph's index ("0") or name; the run has no text then

    bool isSprite() const { return !sprite.empty(); }
    friend bool operator==(const RichTextRun&, const RichTextRun&) = default;
};

// The rich-text tags the game's texts use: <color=#RRGGBB> (also #RGB, #RGBA, #RRGGBBAA,
// or a colour name) ... </color>, <size=N> ... </size>, <sprite=N>, <sprite name="x">,
// and the layout tags <b> <i> <u> <s> <sup> <sub> <voffset=N>, which the runs do not
// carry. Tag names are case-blind and spaces around '=' are allowed. A tag that is not
// one of these, or is malformed, is plain text; a closing tag with nothing open is dropped.
class RichText {
public:
    static std::vector<RichTextRun> Parse(std::string_view text);
    // What a reader sees: the text without its tags, each sprite as "[sprite 0]".
    static std::string Strip(std::string_view text);
    static std::string SpritePlaceholder(const std::string& sprite) { return "[sprite " + sprite + "]"; }
    // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a name: black, blue, green, orange,
    // purple, red, white, yellow.
    static std::optional<Color> ParseColor(std::string_view value);
};

}  // namespace engine
