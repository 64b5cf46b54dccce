/*
 * Tells whether the player's stored hunt belongs to a given day by comparing both its weekday
 * index and its date text, and measures the time left in that day.
 */
#include "modes/bosshunt/BossHuntDay.h"

#include <cstdio>

#include "core/records/UserEmpty.h"
#include "engine/storage/PlayerPrefs.h"

namespace BossHuntDay {

int WeekdayIndex(const engine::DateTime& date) {
    // The engine counts from Sunday; the hunt's week starts on Monday.
    return (static_cast<int>(date.Weekday()) + 6) % 7;
}

std::string DateText(const engine::DateTime& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.Year(), date.Month(), date.Day());
    return text;
}

bool IsHuntOf(const UserEmpty& player, const engine::DateTime& date) {
    return player.indexBossWeak == WeekdayIndex(date) && engine::PlayerPrefs::GetString(kDateKey) == DateText(date);
}

void MarkBegun(const engine::DateTime& date) { engine::PlayerPrefs::SetString(kDateKey, DateText(date)); }

float SecondsToMidnight(const engine::DateTime& now) {
    // Midnight is taken in the offset of the given time, so at 22:00 local time the result is 7200
    // seconds.
    const auto today = engine::DateTime::FromParts(now.Year(), now.Month(), now.Day(), 0, 0, 0, now.offsetMinutes());
    return today ? static_cast<float>(today->AddDays(1).SecondsSince(now)) : 0.0f;
}

}  // namespace BossHuntDay
