/*
 * Checks when the daily reward counts a new day. IsOtherDay takes the last day as text and the
 * current time as a value, and compares the dates on the current time's clock. The hub's IsNewDay
 * adds a rule: without a stored DailyReward it is a new day. The hub tests run on the fixture's
 * clock, which stands on 5 March 2026 until FixClock moves it.
 */
#include "core/hub/DayChange.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/core/hub/HubFixture.h"

namespace hubtest {
namespace {

// The result is dereferenced unchecked, so the parts must form a real date. The offset is in
// minutes from UTC: 420 is +07:00.
engine::DateTime At(int year, int month, int day, int hour, int minute, int offsetMinutes = 0) {
    return *engine::DateTime::FromParts(year, month, day, hour, minute, 0, offsetMinutes);
}

TEST(DayChangeTest, ComparesTheWholeLocalCalendarDate) {
    struct Case {
        const char* name;
        engine::DateTime last;
        engine::DateTime now;
        bool otherDay;
    };
    // The month and year cases have equal day numbers, so comparing only the day of the month
    // would miss them.
    const Case cases[] = {
        {"across midnight", At(2026, 3, 5, 23, 59), At(2026, 3, 6, 0, 1), true},
        {"same day of the next month", At(2026, 3, 5, 10, 0), At(2026, 4, 5, 10, 0), true},
        {"same day of the next year", At(2026, 3, 5, 10, 0), At(2027, 3, 5, 10, 0), true},
        {"same day", At(2026, 3, 5, 0, 0), At(2026, 3, 5, 23, 59), false},
        // 23:30 at UTC is 06:30 the next day on a clock at +07:00.
        {"read on now's clock", At(2026, 3, 5, 23, 30), At(2026, 3, 6, 6, 45, 420), false},
    };
    for (const auto& c : cases) EXPECT_EQ(DayChange::IsOtherDay(c.last.ToString(), c.now), c.otherDay) << c.name;
}

TEST(DayChangeTest, AnUnreadableDayCountsAsNowWithAnErrorThatDiagnosticsOffKeeps) {
    enginetest::EngineHarness harness;
    engine::Log::SetDiagnosticsEnabled(false);  // as the data hub runs the game
    enginetest::LogCapture log;
    EXPECT_FALSE(DayChange::IsOtherDay("yesterday", At(2026, 3, 5, 1, 0)));
    EXPECT_TRUE(log.Contains("error: Daily reward: the last day is not a round-trip date")) << log.All();
}

using NewDayTest = HubTest;

TEST_F(NewDayTest, NewDayWithoutARecordAndByTheRecordsLastDayOtherwise) {
    ObjectPooling* hub = StartHub();
    EXPECT_TRUE(hub->IsNewDay());

    hub->m_dailyRewardData.dayLast = At(2026, 3, 5, 9, 0).ToString();
    // The member and the stored text are set alike: a record has to exist, and its day has to be
    // the clock's.
    engine::PlayerPrefs::SetString("DailyReward", engine::Json::Write(hub->m_dailyRewardData));
    EXPECT_FALSE(hub->IsNewDay());
    FixClock(At(2026, 4, 5, 9, 0));
    EXPECT_TRUE(hub->IsNewDay());
}

TEST_F(NewDayTest, StoredDailyRecordIsReadAtStartAndTheEditorTableOtherwise) {
    DailyRewardData table;
    table.listDay.resize(7);
    table.dayCurrent = 0;
    table.dayLast = At(2026, 3, 1, 8, 0).ToString();
    WriteAsset("data/DailyRewardData", engine::Json::Write(table));
    ObjectPooling* hub = StartHub();
    EXPECT_EQ(hub->m_dailyRewardData.listDay.size(), 7u);
    EXPECT_EQ(hub->m_dailyRewardData.dayLast, table.dayLast);

    table.dayCurrent = 3;
    // The asset still says day 0, so a 3 after the restart can only come from the store. Stored
    // before the first start, it would have been cleared.
    engine::PlayerPrefs::SetString("DailyReward", engine::Json::Write(table));
    engine::PlayerPrefs::Save();
    hub = Restart(hub);
    EXPECT_EQ(hub->m_dailyRewardData.dayCurrent, 3);
}

}  // namespace
}  // namespace hubtest
