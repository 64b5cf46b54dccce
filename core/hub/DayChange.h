#pragma once

#include <string>

#include "engine/json/DateTime.h"

// Whether a stored day lies on another local calendar date than now.
class DayChange {
public:
    // An unreadable text counts as now. The stored moment is read on now's clock, so a
    // date written with another offset is compared as the player's clock shows it.
    static bool IsOtherDay(const std::string& dayLast, const engine::DateTime& now);
};
