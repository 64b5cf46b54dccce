#pragma once

#include <string>

#include "engine/json/DateTime.h"

class UserEmpty;

// Which day's hunt the player record holds. The record keeps the weekday index (Monday 0
// to Sunday 6); the calendar date the hunt began on is kept under a plain key of its own,
// so that coming back on the same weekday a week later starts a fresh hunt.
namespace BossHuntDay {

inline const std::string kDateKey = "DateBossHunting";
// The fighting seconds spent on the current boss, summed over its fights.
inline const std::string kTimeBestKey = "TimeBestHuntingBoss";

int WeekdayIndex(const engine::DateTime& date);
// The local calendar date, as "2026-12-28".
std::string DateText(const engine::DateTime& date);
// True when the record's hunt is the one begun on that date.
bool IsHuntOf(const UserEmpty& player, const engine::DateTime& date);
// Stores the date as the one the record's hunt began on; committed with the next save.
void MarkBegun(const engine::DateTime& date);
float SecondsToMidnight(const engine::DateTime& now);

}  // namespace BossHuntDay
