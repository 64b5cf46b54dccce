/*
 * Checks how the text of the --clock option becomes a point in time. Accepted text is read as
 * local time, so the engine's time zone offset has to be set before parsing. Refused text must
 * give the full error message, which tells a wrong shape from a date that does not exist.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "app/ClockOption.h"
#include "engine/json/DateTime.h"
#include "engine/os/OS.h"
#include "tests/support/EngineHarness.h"

namespace {

TEST(ClockOptionTest, ALocalDateAndTimeIsReadInTheTimeZoneInUse) {
    enginetest::EngineHarness harness;
    // The offset is in minutes: -150 is -02:30, so 21:45:30 local is 00:15:30 UTC on the next day.
    // An offset that is not a whole hour and a change of date show up mistakes in sign or
    // rounding.
    engine::OS::SetTimeZoneOffset(-150);
    const auto parsed = ParseClockOption("2026-03-14T21:45:30");
    ASSERT_TRUE(parsed) << parsed.error();
    engine::OS::SetFixedClock(parsed.value());
    EXPECT_EQ(engine::OS::Now().ToString(), "2026-03-14T21:45:30.0000000-02:30");
    EXPECT_EQ(engine::OS::UtcNow().ToString(), "2026-03-15T00:15:30.0000000+00:00");
}

TEST(ClockOptionTest, AnythingElseIsRefusedWithAMessageThatSaysWhatIsExpected) {
    struct Case {
        const char* text;
        const char* why;
    };
    constexpr const char* kShape = "expected a local date and time as YYYY-MM-DDTHH:MM:SS, such as 2026-03-14T10:00:00";
    constexpr const char* kNoSuch = "no such date and time in the local time zone";
    // Several misshapen texts have the right length of 19 characters, such as the one with a
    // one-digit month and three-digit seconds, so counting characters is not enough. The kNoSuch
    // rows fit the shape but name no real time: February 29 in a common year, month 13, hour 24,
    // minute 60, year 0.
    const Case cases[] = {
        {"", kShape},
        {"2026-03-14", kShape},
        {"2026-03-14T10:00", kShape},
        {"2026-03-14 10:00:00", kShape},
        {"2026-03-14T10:00:00Z", kShape},
        {"2026-03-14T10:00:00+01:00", kShape},
        {"2026-3-14T10:00:000", kShape},
        {"2026-03-14T1a:00:00", kShape},
        {"+026-03-14T10:00:00", kShape},
        {"2026-02-29T10:00:00", kNoSuch},
        {"2026-13-01T10:00:00", kNoSuch},
        {"2026-03-14T24:00:00", kNoSuch},
        {"2026-03-14T10:60:00", kNoSuch},
        {"0000-01-01T00:00:00", kNoSuch},
    };
    enginetest::EngineHarness harness;
    engine::OS::SetTimeZoneOffset(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = ParseClockOption(c.text);
        EXPECT_FALSE(parsed);
        EXPECT_EQ(parsed.error(), std::string("--clock \"") + c.text + "\": " + c.why);
    }
    EXPECT_TRUE(ParseClockOption("2028-02-29T23:59:59")) << "a leap day";
}

}  // namespace
