#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/json/DateTime.h"
#include "engine/os/OS.h"
#include "tests/support/EngineHarness.h"

namespace {

using engine::DateTime;
using engine::DayOfWeek;
using engine::OS;
using enginetest::EngineHarness;

constexpr int64_t kSecond = 1000000;

TEST(OSClock, LocalCalendarAndWeekdayOfKnownInstants) {
    struct Case {
        int64_t unixMicros;
        int offsetMinutes;
        const char* local;
        DayOfWeek weekday;
    };
    const Case cases[] = {
        {0, 0, "1970-01-01T00:00:00.0000000+00:00", DayOfWeek::Thursday},
        {951825600 * kSecond, 0, "2000-02-29T12:00:00.0000000+00:00", DayOfWeek::Tuesday},
        {1709228730 * kSecond + 250, 0, "2024-02-29T17:45:30.0002500+00:00", DayOfWeek::Thursday},
        {1704065400 * kSecond, 420, "2024-01-01T06:30:00.0000000+07:00", DayOfWeek::Monday},   // into the new year
        {1704074400 * kSecond, -300, "2023-12-31T21:00:00.0000000-05:00", DayOfWeek::Sunday},  // still the old one
        {4107542400 * kSecond, 0, "2100-03-01T00:00:00.0000000+00:00", DayOfWeek::Monday},     // no 29 February
        {-500000, 0, "1969-12-31T23:59:59.5000000+00:00", DayOfWeek::Wednesday},
    };
    EngineHarness harness;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.local);
        OS::SetFixedClock(c.unixMicros);
        OS::SetTimeZoneOffset(c.offsetMinutes);
        const DateTime now = OS::Now();
        EXPECT_EQ(now.ToString(), c.local);
        EXPECT_EQ(now.offsetMinutes(), c.offsetMinutes);
        EXPECT_EQ(now.Weekday(), c.weekday);
        EXPECT_EQ(OS::UtcNow(), now);  // one instant, read at UTC
        EXPECT_EQ(OS::UtcNow().offsetMinutes(), 0);
    }
}

TEST(OSClock, FixedClockStandsUntilSetAgain) {
    EngineHarness harness;
    OS::SetTimeZoneOffset(420);
    OS::SetFixedClock(1704065400 * kSecond);
    const DateTime shown = OS::Now();
    EXPECT_EQ(OS::Now().SecondsSince(shown), 0.0);
    OS::SetFixedClock(1704065400 * kSecond + 30 * kSecond + 500000);
    EXPECT_DOUBLE_EQ(OS::Now().SecondsSince(shown), 30.5);
    EXPECT_EQ(OS::Now().Hour(), 6);
    EXPECT_EQ(OS::UtcNow().Hour(), 23);
    EXPECT_EQ(OS::UtcNow().Weekday(), DayOfWeek::Sunday);
}

TEST(OSClock, ResetReturnsToTheRealClock) {
    EngineHarness harness;
    OS::SetFixedClock(0);
    engine::Engine::Reset();
    EXPECT_GT(OS::UtcNow().Year(), 2000);
}

}  // namespace
