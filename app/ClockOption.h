#pragma once

#include <cstdint>
#include <string_view>

#include "engine/json/ParseResult.h"

// The runner's --clock: a local date and time, "2026-03-14T10:00:00", in the time zone the
// process runs in. Gives the instant it names, in microseconds since 1970-01-01 00:00 UTC,
// or a message that says why it names none.
engine::ParseResult<int64_t> ParseClockOption(std::string_view text);
