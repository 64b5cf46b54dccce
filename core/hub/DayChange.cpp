/*
 * Compares two moments by calendar date after moving the stored one to now's offset.
 */
#include "core/hub/DayChange.h"

#include "engine/core/Log.h"

bool DayChange::IsOtherDay(const std::string& dayLast, const engine::DateTime& now) {
    const auto parsed = engine::DateTime::Parse(dayLast);
    if (!parsed) {
        engine::Log::Error("Daily reward: the last day is not a round-trip date; counted as now");
        return false;
    }
    const int64_t offsetTicks = static_cast<int64_t>(now.offsetMinutes()) * 60 * engine::DateTime::TicksPerSecond;
    // With now at +120 minutes, a stored 23:30 UTC reads as 01:30 of the next day.
    const engine::DateTime last(parsed.value().UtcTicks() + offsetTicks, now.offsetMinutes());
    // An earlier date counts as another day too.
    return last.Year() != now.Year() || last.Month() != now.Month() || last.Day() != now.Day();
}
