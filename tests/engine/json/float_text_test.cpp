/*
 * Checks that floats and doubles become short decimal text which reads back to the same value.
 * Format writes the text with a decimal point in it, and ReadBack takes it through the JSON parser
 * and the conversion to float. ToFloat is tested apart, for doubles that a float cannot hold.
 */
#include "engine/json/FloatText.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/json/Json.h"

namespace {

using engine::FloatText;
using engine::Json;

// Through the whole read path: JSON text, nlohmann's double, then float.
float ReadBack(const std::string& text) {
    const auto parsed = Json::FromValue<float>(Json::Parse(text).value());
    EXPECT_TRUE(parsed.ok()) << text;
    return parsed.value();
}

TEST(FloatText, WritesShortestTextWithAFractionAndReadsBackExactly) {
    // -123456789 is not a float: neighbours are 8 apart at that size, so the nearest one,
    // -123456792, is what gets written.
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.1f, "0.1"},
        {1.0f, "1.0"},
        {1e-7f, "1.0e-07"},
        {123456.7f, "123456.7"},
        {-2.5f, "-2.5"},
        {-0.1f, "-0.1"},
        {-1e-7f, "-1.0e-07"},
        {0.0f, "0.0"},
        {-0.0f, "-0.0"},
        {200.0f, "200.0"},
        {12.5f, "12.5"},
        {0.3f, "0.3"},
        {16777216.0f, "16777216.0"},
        {1e10f, "1.0e+10"},
        {-123456789.0f, "-123456792.0"},
        {std::numeric_limits<float>::max(), "3.4028235e+38"},
        {std::numeric_limits<float>::lowest(), "-3.4028235e+38"},
        {std::numeric_limits<float>::min(), "1.1754944e-38"},
        {std::numeric_limits<float>::denorm_min(), "1.0e-45"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FloatText::Format(c.value), c.text);
        // Bit patterns are compared because 0.0f == -0.0f, so a lost minus sign would pass a plain
        // comparison.
        EXPECT_EQ(std::bit_cast<uint32_t>(ReadBack(c.text)), std::bit_cast<uint32_t>(c.value));
    }
}

TEST(FloatText, EveryFloatOfASpreadSampleRoundTrips) {
    // A prime stride reaches every exponent and sign with varied mantissas.
    for (uint64_t bits = 0; bits <= 0xFFFFFFFFu; bits += 65'521) {
        // The counter has 64 bits because a 32-bit one would wrap at the top and the loop would
        // never end.
        const float value = std::bit_cast<float>(static_cast<uint32_t>(bits));
        // Infinity and NaN have no JSON number to be read back from.
        if (!std::isfinite(value)) continue;
        const std::string text = FloatText::Format(value);
        ASSERT_NE(text.find('.'), std::string::npos) << text;
        ASSERT_EQ(std::bit_cast<uint32_t>(ReadBack(text)), static_cast<uint32_t>(bits)) << text;
    }
}

TEST(FloatText, DoublesKeepDoublePrecision) {
    EXPECT_EQ(FloatText::Format(0.1), "0.1");
    EXPECT_EQ(FloatText::Format(1.0), "1.0");
    EXPECT_EQ(FloatText::Format(-123.456), "-123.456");
    EXPECT_EQ(FloatText::Format(1e300), "1.0e+300");
    // Widening 0.1f keeps its rounding error, so as a double it needs 17 digits, whereas the
    // double 0.1 needs one.
    EXPECT_EQ(FloatText::Format(static_cast<double>(0.1f)), "0.10000000149011612");
    EXPECT_EQ(Json::FromValue<double>(Json::Parse("0.10000000149011612").value()).value(), static_cast<double>(0.1f));
}

TEST(FloatText, NumbersOutsideFloatRange) {
    // Too large a value gives no result instead of infinity, since the largest float is about
    // 3.4e38. Too small a value becomes zero and keeps its sign.
    EXPECT_FALSE(FloatText::ToFloat(1e39));
    EXPECT_FALSE(FloatText::ToFloat(-1e39));
    EXPECT_FALSE(FloatText::ToFloat(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_EQ(FloatText::ToFloat(1e-50), 0.0f);
    EXPECT_TRUE(std::signbit(*FloatText::ToFloat(-1e-50)));
    EXPECT_EQ(FloatText::ToFloat(200), 200.0f);
}

}  // namespace
