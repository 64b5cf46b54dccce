/*
 * Converts between calendar fields, round-trip text and a count of local ticks with an offset.
 * Parse checks the shape of the text and leaves the ranges to FromParts, which turns the date into
 * days and then ticks; Date reverses that for ToString and the calendar getters. The getters work
 * on local ticks, while comparisons and SecondsSince go through UtcTicks. Objects are not changed
 * by these methods: the Add methods return a new value through the clamping constructor.
 */
#include "engine/json/DateTime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {
namespace {

constexpr int64_t TicksPerMinute = DateTime::TicksPerSecond * 60;
constexpr int64_t TicksPerHour = TicksPerMinute * 60;
// Days from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr int64_t DaysBeforeUnixEpoch = 719'162;

// Days since 1970-01-01 (H. Hinnant's civil calendar algorithms).
int64_t DaysFromCivil(int64_t year, int month, int day) {
    // Years are counted from March, so a leap day falls at the end of its year and January and
    // February belong to the year before.
    year -= month <= 2 ? 1 : 0;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    // With March as month 0, (153 * m + 2) / 5 gives the days before month m: 31 for April, 61 for
    // May, 306 for January.
    const int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era is 400 years, or 146,097 days. For 1970-01-01 the sum is 4 * 146,097 + 135,080 =
    // 719,468, so the result is 0.
    return era * 146'097 + dayOfEra - 719'468;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must be 1 to 12, since it indexes the table; FromParts checks it before calling.
int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// Reads a fixed count of decimal digits; false if any is not a digit.
bool ReadDigits(std::string_view text, size_t at, size_t count, int64_t& out) {
    out = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

}  // namespace

DateTime::DateTime(int64_t ticks, int offsetMinutes)
    : ticks_(std::clamp<int64_t>(ticks, 0, MaxTicks)),
      offsetMinutes_(std::clamp(offsetMinutes, -MaxOffsetMinutes, MaxOffsetMinutes)) {}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            int offsetMinutes, int64_t fractionTicks) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
    if (day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    if (fractionTicks < 0 || fractionTicks >= TicksPerSecond) return std::nullopt;
    if (offsetMinutes < -MaxOffsetMinutes || offsetMinutes > MaxOffsetMinutes) return std::nullopt;
    // Shifts the count to start at 0001-01-01: that date is -719,162 days from 1970 and becomes
    // day 0.
    const int64_t days = DaysFromCivil(year, month, day) + DaysBeforeUnixEpoch;
    const int64_t ticks =
        days * TicksPerDay + hour * TicksPerHour + minute * TicksPerMinute + second * TicksPerSecond + fractionTicks;
    return DateTime(ticks, offsetMinutes);
}

ParseResult<DateTime> DateTime::Parse(std::string_view text) {
    // yyyy-MM-ddTHH:mm:ss.fffffff then Z or +HH:mm / -HH:mm
    constexpr size_t LocalLength = 27;
    const auto malformed = [] {
        return ParseResult<DateTime>::Failure("not a round-trip date (yyyy-MM-ddTHH:mm:ss.fffffff and an offset)");
    };
    const bool utc = text.size() == LocalLength + 1 && text[LocalLength] == 'Z';
    // Only two lengths pass, 28 with Z and 33 with a numeric offset, so the fixed positions read
    // below are all inside the text.
    if (!utc && text.size() != LocalLength + 6) return malformed();
    if (text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':' || text[19] != '.') {
        return malformed();
    }
    int64_t year, month, day, hour, minute, second, fraction;
    if (!ReadDigits(text, 0, 4, year) || !ReadDigits(text, 5, 2, month) || !ReadDigits(text, 8, 2, day) ||
        !ReadDigits(text, 11, 2, hour) || !ReadDigits(text, 14, 2, minute) || !ReadDigits(text, 17, 2, second) ||
        !ReadDigits(text, 20, 7, fraction)) {
        return malformed();
    }
    // Stays 0 for Z, which has no offset digits to read.
    int64_t offset = 0;
    if (!utc) {
        const char sign = text[LocalLength];
        int64_t offsetHours, offsetMinutes;
        if ((sign != '+' && sign != '-') || text[LocalLength + 3] != ':' ||
            !ReadDigits(text, LocalLength + 1, 2, offsetHours) ||
            !ReadDigits(text, LocalLength + 4, 2, offsetMinutes) || offsetMinutes > 59) {
            return malformed();
        }
        // The sign applies to hours and minutes together: -05:30 gives -330.
        offset = (sign == '-' ? -1 : 1) * (offsetHours * 60 + offsetMinutes);
    }
    // Seven fraction digits are exactly a count of 100 ns ticks, so they pass unchanged. FromParts
    // rejects fields that are well formed but impossible, such as February 30 or an offset of
    // +15:00.
    const auto date =
        FromParts(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day), static_cast<int>(hour),
                  static_cast<int>(minute), static_cast<int>(second), static_cast<int>(offset), fraction);
    if (!date) return ParseResult<DateTime>::Failure("round-trip date out of range");
    return ParseResult<DateTime>::Success(*date);
}

std::string DateTime::ToString() const {
    const Civil date = Date();
    // Splitting the absolute value keeps a minus sign out of the minutes: -330 is written as
    // -05:30. An offset of 0 gets a plus.
    const int64_t offset = offsetMinutes_ < 0 ? -offsetMinutes_ : offsetMinutes_;
    char text[96];  // room for any int, though the fields are in range
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld%c%02lld:%02lld", date.year, date.month,
                  date.day, Hour(), Minute(), Second(), static_cast<long long>(ticks_ % TicksPerSecond),
                  offsetMinutes_ < 0 ? '-' : '+', static_cast<long long>(offset / 60),
                  static_cast<long long>(offset % 60));
    return text;
}

// 14:00 at +02:00 gives 12:00. Near the ends of the range the result can fall outside 0 to
// MaxTicks, for example below 0 for the first hour of year 1 at +01:00.
int64_t DateTime::UtcTicks() const { return ticks_ - offsetMinutes_ * TicksPerMinute; }

DateTime::Civil DateTime::Date() const {
    // Days since 0000-03-01, the start of an era. Tick 0 gives 306, which the steps below turn
    // into 0001-01-01.
    int64_t z = ticks_ / TicksPerDay - DaysBeforeUnixEpoch + 719'468;
    const int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
    const int64_t dayOfEra = z - era * 146'097;
    // Takes out the leap days so that dividing by 365 gives the right year. On the era's last day,
    // 146,096 - 100 + 4 - 1 = 145,999 gives year 399 and not 400.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Inverts the month formula of DaysFromCivil: day 306 gives month 10 counted from March, which
    // is January.
    const int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

int DateTime::Year() const { return Date().year; }
int DateTime::Month() const { return Date().month; }
int DateTime::Day() const { return Date().day; }
// The remainder is taken first, then the division: ticks within the day, divided by ticks per
// hour. Minute and Second work the same way.
int DateTime::Hour() const { return static_cast<int>(ticks_ % TicksPerDay / TicksPerHour); }
int DateTime::Minute() const { return static_cast<int>(ticks_ % TicksPerHour / TicksPerMinute); }
int DateTime::Second() const { return static_cast<int>(ticks_ % TicksPerMinute / TicksPerSecond); }

// DayOfWeek counts from Sunday as 0, so adding one makes day 0 come out as Monday. The day is the
// local one, whatever the offset.
DayOfWeek DateTime::Weekday() const {
    // 0001-01-01 was a Monday.
    return static_cast<DayOfWeek>((ticks_ / TicksPerDay + 1) % 7);
}

DateTime DateTime::AddTicks(double deltaTicks) const {
    // NaN would pass through the clamp and has no integer value to round to, so the moment stays
    // as it is.
    if (std::isnan(deltaTicks)) return *this;
    const double limit = static_cast<double>(MaxTicks);
    // Clamping first keeps the rounding within int64_t, and the sum below then stays under about
    // 6.4e18, which also fits. The constructor brings it back into the range of dates.
    const int64_t delta = std::llround(std::clamp(deltaTicks, -limit, limit));
    return DateTime(ticks_ + delta, offsetMinutes_);
}

DateTime DateTime::AddSeconds(double seconds) const { return AddTicks(seconds * TicksPerSecond); }
// A day is always 86,400 seconds here, because the offset stays fixed.
DateTime DateTime::AddDays(double days) const { return AddTicks(days * TicksPerDay); }

double DateTime::SecondsSince(const DateTime& earlier) const {
    // Subtracting as integers before the conversion keeps small differences exact. 12:00 at +02:00
    // since 12:00 at +00:00 gives -7200.
    return static_cast<double>(UtcTicks() - earlier.UtcTicks()) / TicksPerSecond;
}

}  // namespace engine
