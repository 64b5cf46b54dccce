#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/ParseResult.h"

namespace engine {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A moment as the player's clock showed it: local ticks of 100 ns since
// 0001-01-01T00:00:00 plus that clock's offset from UTC. Saved as the round-trip text
// "2026-12-27T14:47:11.0000000+00:00" (seven fraction digits, always the offset).
// Comparison is by instant, so the same moment written with two offsets is equal.
class DateTime {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerDay = TicksPerSecond * 86'400;
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31T23:59:59.9999999
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;
    static constexpr int MaxOffsetMinutes = 14 * 60;

    DateTime() = default;  // 0001-01-01T00:00:00.0000000+00:00
    // Both values are clamped to their ranges.
    DateTime(int64_t ticks, int offsetMinutes);

    // Empty for a calendar date or time of day that does not exist.
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour, int minute, int second,
                                             int offsetMinutes, int64_t fractionTicks = 0);
    // Accepts exactly the round-trip form; "Z" is read as +00:00.
    static ParseResult<DateTime> Parse(std::string_view text);
    std::string ToString() const;

    int64_t ticks() const { return ticks_; }
    int offsetMinutes() const { return offsetMinutes_; }
    int64_t UtcTicks() const;

    // Calendar fields of the local clock.
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    DayOfWeek Weekday() const;

    // Results are clamped to the range of dates; the offset is kept.
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const;
    // Negative when this moment is the earlier one.
    double SecondsSince(const DateTime& earlier) const;

    friend bool operator==(const DateTime& a, const DateTime& b) { return a.UtcTicks() == b.UtcTicks(); }
    friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) {
        return a.UtcTicks() <=> b.UtcTicks();
    }

private:
    struct Civil {
        int year;
        int month;
        int day;
    };
    Civil Date() const;
    DateTime AddTicks(double deltaTicks) const;

    int64_t ticks_ = 0;
    int offsetMinutes_ = 0;
};

}  // namespace engine
