/*
 * Drives the clock of OS from a fixed instant, from the engine's stepped frames and from the
 * machine's time, and checks the calendar readings that come out. Instants are passed as
 * microseconds since 1970 in UTC, and the zone offset changes only how they are read. Clock and
 * offset are shared static state, so each test makes its harness before setting them.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/json/DateTime.h"
#include "engine/os/OS.h"
#include "tests/support/EngineHarness.h"

namespace {

using engine::DateTime;
using engine::DayOfWeek;
using engine::OS;
using enginetest::EngineHarness;

// Microseconds in a second. It is 64 bits wide because products such as 951825600 * kSecond do not
// fit in 32.
constexpr int64_t kSecond = 1000000;

TEST(OSClock, LocalCalendarAndWeekdayOfKnownInstants) {
    struct Case {
        int64_t unixMicros;
        int offsetMinutes;
        const char* local;
        DayOfWeek weekday;
    };
    // Worked through: 1704065400 is 23:30 UTC on 31 December 2023, and 420 minutes more make it
    // 06:30 on 1 January. The negative instant is half a second before 1970, so its seconds must
    // round down to 59 and not towards zero. The 250 microseconds print as .0002500 because the
    // text has seven decimals.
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
    // The clock now reads 06:30:30.5 on Monday at +07:00, which is 23:30:30.5 on Sunday in UTC, so
    // hour and weekday both depend on the offset.
    OS::SetFixedClock(1704065400 * kSecond + 30 * kSecond + 500000);
    EXPECT_DOUBLE_EQ(OS::Now().SecondsSince(shown), 30.5);
    EXPECT_EQ(OS::Now().Hour(), 6);
    EXPECT_EQ(OS::UtcNow().Hour(), 23);
    EXPECT_EQ(OS::UtcNow().Weekday(), DayOfWeek::Sunday);
}

TEST(OSClock, AClockFollowingTheEngineMovesWithTheFramesSteppedAndNotWithTheMachine) {
    EngineHarness harness;
    harness.Step(30);  // the engine has run before the clock is set: it starts at the instant given
    OS::SetTimeZoneOffset(60);
    const int64_t start = 1773478800 * kSecond;  // 2026-03-14 09:00 UTC, 10:00 at +01:00
    OS::FollowEngineClock(start);
    EXPECT_EQ(OS::Now().ToString(), "2026-03-14T10:00:00.0000000+01:00");
    // Ninety frames make 1.5 seconds, a sixtieth of a second each.
    harness.Step(90);
    EXPECT_EQ(OS::Now().ToString(), "2026-03-14T10:00:01.5000000+01:00");
    engine::Time::SetTimeScale(0);  // a paused game: the device's clock runs on
    harness.Step(60);
    EXPECT_EQ(OS::UtcNow().ToString(), "2026-03-14T09:00:02.5000000+00:00");

    OS::FollowEngineClock(std::nullopt);  // from the machine's time
    // Ticks are tenths of a microsecond, so the distance from the Unix epoch is divided by 10 to
    // compare with start.
    const int64_t machine = (OS::UtcNow().UtcTicks() - DateTime::UnixEpochTicks) / 10;
    EXPECT_GT(machine, start) << "the machine's clock is past 2026-03-14";
    harness.Step(6);
    // The machine's time gives the starting point only. If it were read again here, the difference
    // would be the real time spent and not 6 / 60 of a second.
    EXPECT_DOUBLE_EQ(OS::UtcNow().SecondsSince(DateTime(DateTime::UnixEpochTicks + machine * 10, 0)), 0.1)
        << "six frames, a tenth of a second, however long they took";
}

// The process's time zone for the life of a test, restored after it.
class SystemTimeZone {
public:
    // The old value is copied into a string because setenv may invalidate the pointer that getenv
    // returned. The C library rereads TZ on tzset.
    explicit SystemTimeZone(const char* zone) {
        if (const char* was = getenv("TZ")) previous_ = was;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~SystemTimeZone() {
        if (previous_) {
            setenv("TZ", previous_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    // Empty when TZ was not set. The destructor then removes the variable, since an empty TZ is
    // not the same as none.
    std::optional<std::string> previous_;
};

TEST(OSClock, ALocalDateAndTimeNamesTheInstantOfTheTimeZoneInUse) {
    struct Case {
        const char* name;
        std::optional<int> fixedOffset;  // the system's zone when empty
        int year, month, day, hour, minute, second;
        std::optional<const char*> utc;  // empty: it names no instant
    };
    // On 29 March the local clock jumps from 02:00 to 03:00 at 01:00 UTC, so 02:30 names nothing.
    // On 25 October 02:30 comes at 00:30 UTC with +02:00 and again at 01:30 UTC with +01:00, and
    // the earlier one is expected.
    const Case cases[] = {
        {"a fixed offset east", 420, 2024, 1, 1, 6, 30, 0, "2023-12-31T23:30:00.0000000+00:00"},
        {"a fixed offset west", -300, 2023, 12, 31, 21, 0, 0, "2024-01-01T02:00:00.0000000+00:00"},
        {"winter time", std::nullopt, 2026, 3, 14, 10, 0, 0, "2026-03-14T09:00:00.0000000+00:00"},
        {"summer time", std::nullopt, 2026, 7, 1, 10, 0, 0, "2026-07-01T08:00:00.0000000+00:00"},
        {"the last minute before the move", std::nullopt, 2026, 3, 29, 1, 59, 59, "2026-03-29T00:59:59.0000000+00:00"},
        {"the hour skipped by the move to summer time", std::nullopt, 2026, 3, 29, 2, 30, 0, std::nullopt},
        {"the first hour after the move", std::nullopt, 2026, 3, 29, 3, 0, 0, "2026-03-29T01:00:00.0000000+00:00"},
        {"the hour that occurs twice: its first time", std::nullopt, 2026, 10, 25, 2, 30, 0,
         "2026-10-25T00:30:00.0000000+00:00"},
        {"no 30 February", 0, 2026, 2, 30, 10, 0, 0, std::nullopt},
        {"no hour 24", 0, 2026, 3, 14, 24, 0, 0, std::nullopt},
    };
    // Central European time without the zone database: +01:00, +02:00 from the last
    // Sunday of March at 02:00 to the last Sunday of October at 03:00.
    SystemTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new harness for each case keeps the fixed offset of one case from reaching the next,
        // which may need the system's zone.
        EngineHarness harness;
        if (c.fixedOffset) OS::SetTimeZoneOffset(*c.fixedOffset);
        const std::optional<int64_t> instant = OS::LocalInstant(c.year, c.month, c.day, c.hour, c.minute, c.second);
        // Stops the test on a mismatch, so the single check of instant below guards the reading of
        // both optionals.
        ASSERT_EQ(instant.has_value(), c.utc.has_value());
        if (!instant) continue;
        OS::SetFixedClock(*instant);
        EXPECT_EQ(OS::UtcNow().ToString(), *c.utc);
        EXPECT_EQ(OS::Now().Hour(), c.hour) << "read back on the local clock";
        EXPECT_EQ(OS::Now().Minute(), c.minute);
    }
}

// Instant 0 lies in 1970, so a year after 2000 shows that the fixed clock is gone.
TEST(OSClock, ResetReturnsToTheRealClock) {
    EngineHarness harness;
    OS::SetFixedClock(0);
    engine::Engine::Reset();
    EXPECT_GT(OS::UtcNow().Year(), 2000);
}

}  // namespace
