/*
 * Checks the text that composite format strings give for numbers and strings, from zero patterns
 * to plain items and malformed input. Most tests run a table of cases, each passing one value to
 * FormatList, while FormatComposite takes several arguments directly. The expected texts fix the
 * rounding, sign and digit rules that countdowns and numbered keys depend on.
 */
#include "engine/i18n/TextFormat.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "tests/support/EngineHarness.h"

namespace {

using engine::FormatArg;
using engine::TextFormat;
using enginetest::EngineHarness;
using enginetest::LogCapture;

struct Case {
    const char* format;
    FormatArg value;
    const char* expected;
};

// The zeros give the least number of digits: shorter numbers are padded, longer ones never cut.
// The minus sign is not counted, so -5 in two digits is -05. The smallest int64_t is written as a
// subtraction because its digits without the sign do not fit the type.
TEST(TextFormat, ZeroPatternsOnWholeNumbers) {
    const Case cases[] = {
        {"{0:0}", 0, "0"},           {"{0:0}", 5, "5"},
        {"{0:0}", 3600, "3600"},     {"{0:0}", -7, "-7"},
        {"{0:00}", 0, "00"},         {"{0:00}", 5, "05"},
        {"{0:00}", 59, "59"},        {"{0:00}", 60, "60"},
        {"{0:00}", 123, "123"},      {"{0:00}", -5, "-05"},
        {"{0:000}", 7, "007"},       {"{0:000}", 42, "042"},
        {"{0:000}", 1234, "1234"},   {"{0:000}", -3, "-003"},
        {"{0:00}", 86399u, "86399"}, {"{0:0}", int64_t{-9223372036854775807 - 1}, "-9223372036854775808"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextFormat::FormatList(c.format, {&c.value, 1}), c.expected) << c.format;
}

// A value is first brought to its type's significant digits and then rounded, which is why
// 2.4999999 gives 3 as a float but 2 as a double. The 1e20 case is beyond the range of int64_t, so
// large values cannot be converted through an integer.
TEST(TextFormat, ZeroPatternsRoundHalvesAwayFromZero) {
    const Case cases[] = {
        {"{0:0}", 0.5, "1"},
        {"{0:0}", 1.5, "2"},
        {"{0:0}", 2.5, "3"},
        {"{0:0}", -2.5, "-3"},
        {"{0:0}", 2.49, "2"},
        {"{0:0}", 0.49, "0"},
        {"{0:0}", 0.05, "0"},
        {"{0:0}", -0.4, "0"},  // no negative zero
        {"{0:00}", 9.5, "10"},
        {"{0:00}", 99.5, "100"},
        {"{0:000}", 41.6f, "042"},
        {"{0:0}", 349.6f, "350"},
        {"{0:0}", 2.4999999f, "3"},          // 7 significant digits of a float: 2.500000
        {"{0:0}", 2.4999999, "2"},           // 15 of a double: 2.49999990000000
        {"{0:0}", 2.4999999999999996, "3"},  // 2.50000000000000 at 15 digits
        {"{0:0}", 1e20, "100000000000000000000"},
        {"{0:0}", std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {"{0:0}", -std::numeric_limits<double>::infinity(), "-Infinity"},
        {"{0:00}", "text", "text"},  // a numeric format leaves a text alone
    };
    for (const Case& c : cases) EXPECT_EQ(TextFormat::FormatList(c.format, {&c.value, 1}), c.expected) << c.format;
}

// Without a pattern, 15 significant digits hide the error in 0.1 + 0.2, and 1e20 takes an exponent
// where a zero pattern writes it out. Doubled braces are literal, so three in a row mean one brace
// and then an item.
TEST(TextFormat, PlainItems) {
    const Case cases[] = {
        {"{0}", 42, "42"},
        {"{0}", -1, "-1"},
        {"{0}", 0.1 + 0.2, "0.3"},
        {"{0}", 0.1f, "0.1"},
        {"{0}", 2.5f, "2.5"},
        {"{0}", 5.0, "5"},
        {"{0}", -0.0, "0"},
        {"{0}", 1e20, "1E+20"},
        {"{0}", 0.0015, "0.0015"},
        {"{0}", "Hard", "Hard"},
        {"VERSUS_WINS_MODE_{0}", "Hard", "VERSUS_WINS_MODE_Hard"},
        {"{{{0}}}", 1, "{1}"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextFormat::FormatList(c.format, {&c.value, 1}), c.expected) << c.format;
}

TEST(TextFormat, CountdownOfHoursMinutesSeconds) {
    struct Countdown {
        int seconds;
        const char* expected;
    };
    const Countdown cases[] = {
        {0, "0:00:00"},    {5, "0:00:05"},      {59, "0:00:59"},    {60, "0:01:00"},  {3599, "0:59:59"},
        {3600, "1:00:00"}, {86399, "23:59:59"}, {86400, "0:00:00"}, {-5, "0:00:-05"}, {-3661, "-1:-01:-01"},
    };
    for (const Countdown& c : cases) {
        const int t = c.seconds;
        // Hours wrap at 24, so 86400 shows as zero. Integer division truncates toward zero, so
        // each part carries its own sign: -3661 splits into -1, -61 % 60 = -1 and -1.
        EXPECT_EQ(TextFormat::FormatComposite("{0:0}:{1:00}:{2:00}", t / 3600 % 24, t / 60 % 60, t % 60), c.expected)
            << t;
    }
    EXPECT_EQ(TextFormat::FormatComposite("{0:0}:{1:00}", 3, 9), "3:09");
    EXPECT_EQ(TextFormat::FormatComposite("{0:0}/{1:0}", 349.6f, 1000), "350/1000");
    EXPECT_EQ(TextFormat::FormatComposite("STORY_PLAY_LEVEL_{0:000}", 7), "STORY_PLAY_LEVEL_007");
    EXPECT_EQ(TextFormat::FormatComposite("BOSSHUNT_BOSS{0:00}_PASS", 3), "BOSSHUNT_BOSS03_PASS");
    EXPECT_EQ(TextFormat::FormatComposite("{1} {0} {1}", std::string("a"), "b"), "b a b");
    EXPECT_EQ(TextFormat::FormatComposite("no items"), "no items");
}

TEST(TextFormat, MalformedItemsAreLoggedAndLeftAsWritten) {
    EngineHarness harness;
    LogCapture capture;
    EXPECT_EQ(TextFormat::FormatComposite("{1:00} left", 5), "{1:00} left");
    EXPECT_EQ(TextFormat::FormatComposite("{x}", 5), "{x}");
    EXPECT_EQ(TextFormat::FormatComposite("{}", 5), "{}");
    EXPECT_EQ(TextFormat::FormatComposite("a {0", 5), "a {0");
    // An unknown pattern is logged too, but here the value is written plainly instead of the item
    // being left in place.
    EXPECT_EQ(TextFormat::FormatComposite("{0:N2}", 5), "5");
    EXPECT_EQ(capture.Count("error: TextFormat:"), 5u) << capture.All();
}

}  // namespace
