/*
 * Checks the markup parser in its three entry points: Strip gives the visible characters, Parse
 * splits the text into runs with colour, size and sprite, and ParseColor reads a colour value. The
 * last test shows Text using them, and bypassing them when rich text is off. Markup that is not
 * recognised is kept as written instead of being dropped.
 */
#include "engine/ui/RichText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineHarness.h"

namespace {

using engine::Color;
using engine::RichText;
using engine::RichTextRun;

TEST(RichText, StripShowsWhatAReaderSees) {
    struct Case {
        const char* text;
        const char* visible;
    };
    // Known tags vanish, and a sprite becomes a bracketed name or index. Closing tags vanish even
    // when nothing is open, so the bad colour row keeps its opening tag but loses the closing one.
    // In "<<color=red>x" the first bracket is plain text and the tag starts at the second.
    const Case cases[] = {
        {"320 <sprite=0>", "320 [sprite 0]"},
        {"<color = yellow>320</color> <sprite=0>", "320 [sprite 0]"},
        {"<color=#00fff6>5</color> <sprite=1>", "5 [sprite 1]"},
        {"<sprite name=\"coin\"> x2", "[sprite coin] x2"},
        {"<sprite index=3>", "[sprite 3]"},
        {"<size=70>Big</size> small", "Big small"},
        {"<COLOR=RED>loud</COLOR>", "loud"},
        {"<color=#847c76><s>99</s></color><sprite=3><size=70><color=#322418><voffset=-6>49", "99[sprite 3]49"},
        {"2<sup>th</sup>", "2th"},
        {"</color>stray closings</size> go", "stray closings go"},
        // Not ours, or malformed: shown as written.
        {"a < b > c", "a < b > c"},
        {"<3 you", "<3 you"},
        {"<hello>there", "<hello>there"},
        {"<color=notacolour>x</color>", "<color=notacolour>x"},
        {"<color=#12345>x", "<color=#12345>x"},
        {"<size=big>x", "<size=big>x"},
        {"<sprite=coin>", "<sprite=coin>"},
        {"<sprite name=\"coin>", "<sprite name=\"coin>"},
        {"<color=red", "<color=red"},
        {"<<color=red>x", "<x"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(RichText::Strip(c.text), c.visible) << c.text;
}

TEST(RichText, RunsCarryNestedColoursAndSizesAndSpriteGlyphs) {
    const Color red{1, 0, 0, 1};
    const Color blue{0, 0, 1, 1};
    // Colour and size nest independently: closing the inner colour returns "d" to red while size
    // 20 still applies. The sprite forms a run of its own with empty text.
    const auto runs = RichText::Parse("a<color=red>b<size=20><color=#0000FF>c</color>d</size></color>e<sprite=1>");
    const std::vector<RichTextRun> expected = {
        {"a", std::nullopt, std::nullopt, {}},
        {"b", red, std::nullopt, {}},
        {"c", blue, 20.0f, {}},
        {"d", red, 20.0f, {}},
        {"e", std::nullopt, std::nullopt, {}},
        {"", std::nullopt, std::nullopt, "1"},
    };
    EXPECT_EQ(runs, expected);
}

TEST(RichText, ParsesEveryColourForm) {
    struct Case {
        const char* value;
        std::optional<Color> color;
    };
    // Short forms double each digit, so the 8 in #0F08 is 88, or 136 of 255. #FF00 is thus a valid
    // four-digit form, yellow with alpha 0, and not a broken six-digit one. Names ignore case.
    const Case cases[] = {
        {"#FF0000", Color{1, 0, 0, 1}},
        {"#00ff0080", Color{0, 1, 0, 128.0f / 255}},
        {"#F00", Color{1, 0, 0, 1}},
        {"#0F08", Color{0, 1, 0, 136.0f / 255}},
        {"white", Color{1, 1, 1, 1}},
        {"Yellow", Color{1, 1, 0, 1}},
        {"#GG0000", std::nullopt},
        {"#FF00", Color{1, 1, 0, 0}},
        {"#", std::nullopt},
        {"pink", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(RichText::ParseColor(c.value), c.color) << c.value;
}

TEST(Text, PlainModeShowsTagsLiterallyAndNeverParsesThem) {
    enginetest::EngineHarness harness;
    auto* label = engine::GameObject::Create("PlayerName")->AddComponent<engine::Text>();
    label->text = "<color=red>Kai</color><sprite=0>";
    EXPECT_EQ(label->VisibleText(), "Kai[sprite 0]");
    ASSERT_EQ(label->Runs().size(), 2u);

    // Switched after the label has been read once, so the earlier parsed result must not be
    // returned again.
    label->richText = false;
    EXPECT_EQ(label->VisibleText(), "<color=red>Kai</color><sprite=0>");
    const std::vector<RichTextRun> literal = {{label->text, std::nullopt, std::nullopt, {}}};
    EXPECT_EQ(label->Runs(), literal);
}

}  // namespace
