/*
 * Pins down the date type's text form, calendar rules, arithmetic and comparison. Parse gives
 * either a date or an error, a date holds ticks and an offset in minutes, and ToString writes both
 * back with seven fraction digits. Ticks and fields follow the date's own local clock, while
 * equality, ordering and SecondsSince compare instants with the offset taken out.
 */
#include "engine/json/DateTime.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using engine::DateTime;
using engine::DayOfWeek;

// The offset is one signed number of minutes, and its sign covers both parts: -05:30 is -(5 * 60 +
// 30) = -330.
struct DateCase {
    const char* text;
    int year, month, day, hour, minute, second;
    int offsetMinutes;
    DayOfWeek weekday;
};

TEST(DateTimeText, RoundTripsExactlyWithItsFields) {
    // The rows include both ends of the calendar, a leap day, fractions of a single tick and the
    // widest offset on each side, 14 hours or 840 minutes.
    const DateCase cases[] = {
        {"2026-12-27T14:47:11.0000000+00:00", 2026, 12, 27, 14, 47, 11, 0, DayOfWeek::Sunday},
        {"2024-03-05T14:07:09.1234567+07:00", 2024, 3, 5, 14, 7, 9, 420, DayOfWeek::Tuesday},
        {"1999-12-31T23:59:59.9999999-05:30", 1999, 12, 31, 23, 59, 59, -330, DayOfWeek::Friday},
        {"2024-02-29T00:00:00.0000001+14:00", 2024, 2, 29, 0, 0, 0, 840, DayOfWeek::Thursday},
        {"2000-06-15T08:30:00.5000000-12:00", 2000, 6, 15, 8, 30, 0, -720, DayOfWeek::Thursday},
        {"1970-01-01T00:00:00.0000000+00:00", 1970, 1, 1, 0, 0, 0, 0, DayOfWeek::Thursday},
        {"0001-01-01T00:00:00.0000000+00:00", 1, 1, 1, 0, 0, 0, 0, DayOfWeek::Monday},
        {"9999-12-31T23:59:59.9999999-14:00", 9999, 12, 31, 23, 59, 59, -840, DayOfWeek::Friday},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = DateTime::Parse(c.text);
        ASSERT_TRUE(parsed.ok()) << parsed.error();
        const DateTime& date = parsed.value();
        EXPECT_EQ(date.ToString(), c.text);
        EXPECT_EQ(date.Year(), c.year);
        EXPECT_EQ(date.Month(), c.month);
        EXPECT_EQ(date.Day(), c.day);
        EXPECT_EQ(date.Hour(), c.hour);
        EXPECT_EQ(date.Minute(), c.minute);
        EXPECT_EQ(date.Second(), c.second);
        EXPECT_EQ(date.offsetMinutes(), c.offsetMinutes);
        EXPECT_EQ(date.Weekday(), c.weekday);
        // Ticks and offset are compared one by one because == also holds for dates with different
        // offsets that name the same instant.
        const auto again = DateTime::Parse(date.ToString());
        EXPECT_EQ(again.value().ticks(), date.ticks());
        EXPECT_EQ(again.value().offsetMinutes(), date.offsetMinutes());
    }
}

TEST(DateTimeText, FractionDigitsAreTicks) {
    const auto date = DateTime::Parse("2024-03-05T14:07:09.1234567+07:00").value();
    const auto whole = DateTime::FromParts(2024, 3, 5, 14, 7, 9, 420);
    ASSERT_TRUE(whole);
    // The last of seven fraction digits is one tick, or 100 nanoseconds, so .1234567 adds
    // 1,234,567 ticks to the whole second.
    EXPECT_EQ(date.ticks() - whole->ticks(), 1'234'567);
}

TEST(DateTimeText, UtcLetterReadsAsZeroOffset) {
    const auto date = DateTime::Parse("2024-03-05T14:07:09.0000000Z");
    ASSERT_TRUE(date.ok());
    // Z is accepted on reading only; the text written back spells the offset out as +00:00.
    EXPECT_EQ(date.value().ToString(), "2024-03-05T14:07:09.0000000+00:00");
}

TEST(DateTimeText, RejectsEverythingButTheRoundTripForm) {
    // The first texts break the layout: missing parts, six or eight fraction digits, other
    // separators, a trailing space. The later ones have the right layout but impossible values,
    // such as 29 February 2023, hour 24, offset minute 60, or +14:01, one minute past the widest
    // offset.
    const char* texts[] = {
        "",
        "2024-03-05",
        "2024-03-05T14:07:09+07:00",
        "2024-03-05T14:07:09.123456+07:00",
        "2024-03-05T14:07:09.12345678+07:00",
        "2024-03-05T14:07:09.1234567",
        "2024-03-05T14:07:09.1234567+0700",
        "2024-03-05T14:07:09.1234567 07:00",
        "2024-03-05 14:07:09.1234567+07:00",
        "2024-03-05t14:07:09.1234567+07:00",
        "2024-03-05T14:07:09.1234567+07:00 ",
        "2024/03/05T14:07:09.1234567+07:00",
        "2024-3-05T14:07:09.1234567+07:00",
        "2024-03-05T14:07:09.12a4567+07:00",
        "2023-02-29T00:00:00.0000000+00:00",
        "2024-04-31T00:00:00.0000000+00:00",
        "2024-13-01T00:00:00.0000000+00:00",
        "2024-00-10T00:00:00.0000000+00:00",
        "0000-01-01T00:00:00.0000000+00:00",
        "2024-03-05T24:00:00.0000000+00:00",
        "2024-03-05T23:60:00.0000000+00:00",
        "2024-03-05T23:00:60.0000000+00:00",
        "2024-03-05T23:00:00.0000000+14:01",
        "2024-03-05T23:00:00.0000000-15:00",
        "2024-03-05T23:00:00.0000000+07:60",
        "yesterday",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const auto parsed = DateTime::Parse(text);
        EXPECT_FALSE(parsed.ok());
        EXPECT_FALSE(parsed.error().empty());
    }
}

TEST(DateTimeCalendar, FromPartsRefusesDaysThatDoNotExist) {
    // 2000 is divisible by 400 and so a leap year; 1900 is divisible by 100 but not by 400, so it
    // has no 29 February.
    EXPECT_TRUE(DateTime::FromParts(2000, 2, 29, 0, 0, 0, 0));
    EXPECT_FALSE(DateTime::FromParts(1900, 2, 29, 0, 0, 0, 0));
    EXPECT_FALSE(DateTime::FromParts(2024, 6, 31, 0, 0, 0, 0));
    // A fraction of a full second is refused, not carried into the next second.
    EXPECT_FALSE(DateTime::FromParts(2024, 6, 1, 0, 0, 0, 0, DateTime::TicksPerSecond));
    EXPECT_FALSE(DateTime::FromParts(10000, 1, 1, 0, 0, 0, 0));
}

TEST(DateTimeArithmetic, AddingCrossesDayMonthAndYear) {
    const auto start = DateTime::Parse("2024-12-31T23:59:59.5000000+02:00").value();
    // Half a second after 23:59:59.5 is midnight, which carries through day, month and year while
    // the offset stays as it was.
    EXPECT_EQ(start.AddSeconds(0.5).ToString(), "2025-01-01T00:00:00.0000000+02:00");
    // 1e-7 seconds is exactly one tick, the smallest step the type can hold.
    EXPECT_EQ(start.AddSeconds(1e-7).ToString(), "2024-12-31T23:59:59.5000001+02:00");
    EXPECT_EQ(start.AddDays(-1).ToString(), "2024-12-30T23:59:59.5000000+02:00");

    const auto march = DateTime::Parse("2024-03-01T12:00:00.0000000-03:00").value();
    // 2024 is a leap year, so 29 days of February and 31 of January make the 60 days back to 1
    // January.
    EXPECT_EQ(march.AddDays(-60).ToString(), "2024-01-01T12:00:00.0000000-03:00");
    EXPECT_EQ(march.AddDays(-1).Day(), 29);
    EXPECT_EQ(march.AddSeconds(-86400.0 * 365).Year(), 2023);
}

TEST(DateTimeArithmetic, ClampsAtTheEndsOfTheCalendar) {
    const auto date = DateTime::Parse("2024-03-01T12:00:00.0000000+00:00").value();
    // Results past either end stop at MaxTicks or 0 instead of wrapping, and infinity behaves like
    // a huge number. NaN has no direction, so it leaves the date unchanged.
    EXPECT_EQ(date.AddDays(1e9).ticks(), DateTime::MaxTicks);
    EXPECT_EQ(date.AddDays(-1e9).ticks(), 0);
    EXPECT_EQ(date.AddSeconds(std::numeric_limits<double>::infinity()).ticks(), DateTime::MaxTicks);
    EXPECT_EQ(date.AddSeconds(std::numeric_limits<double>::quiet_NaN()).ticks(), date.ticks());
    // The constructor clamps both arguments: -5 ticks become 0, and 10,000 minutes become 840,
    // which prints as +14:00.
    EXPECT_EQ(DateTime(-5, 10'000).ToString(), "0001-01-01T00:00:00.0000000+14:00");
}

TEST(DateTimeCompare, ComparesInstantsAcrossOffsets) {
    // In UTC these are 08:00, 08:00 and 09:30. By the local clock west would look earliest, yet it
    // is 90 minutes, or 5400 seconds, after the other two.
    const auto east = DateTime::Parse("2024-03-05T10:00:00.0000000+02:00").value();
    const auto utc = DateTime::Parse("2024-03-05T08:00:00.0000000+00:00").value();
    const auto west = DateTime::Parse("2024-03-05T04:30:00.0000000-05:00").value();
    EXPECT_EQ(east, utc);
    EXPECT_LT(east, west);
    EXPECT_GT(west, utc);
    EXPECT_DOUBLE_EQ(west.SecondsSince(east), 5400.0);
    EXPECT_DOUBLE_EQ(east.SecondsSince(west), -5400.0);
    EXPECT_DOUBLE_EQ(utc.AddSeconds(899.5).SecondsSince(utc), 899.5);
}

}  // namespace
