/*
 * These tests pin down which reminders NotificationController asks the platform for when it wakes.
 * A test fixes the clock, creates the controller with a table of days, and reads back the calls
 * and the schedule held by the local notification service. The saved first start and day number in
 * PlayerPrefs link one creation to the next, so a test either creates the controller twice or
 * writes those two keys by hand first. Expected schedules are computed from the same fixed clock,
 * with a half-hour draw and a one-day draw left open, so SetClock has to come before both Create
 * and any expected list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/json/DateTime.h"
#include "engine/os/OS.h"
#include "engine/sdk/Services.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/NotificationController.h"
#include "tests/support/EngineHarness.h"

using engine::DateTime;
using engine::PlayerPrefs;

namespace {

constexpr int kOffset = 7 * 60;  // the player's clock runs at +07:00
constexpr double kHour = 3600;

engine::LocalNotificationService& Notifications() { return engine::Services::LocalNotifications(); }

// Titles and texts carry the same index, so a test can tell from the strings alone whether both
// were picked together.
NotificationTime Slot(int timePush, int texts = 1) {
    NotificationTime slot{timePush, {}, {}};
    for (int i = 0; i < texts; ++i) {
        slot.list_Title.push_back("Title " + std::to_string(i));
        slot.list_StrInfor.push_back("Text " + std::to_string(i));
    }
    return slot;
}

// Day 0 pushes 3 and 6 hours after a first start; day 1 at 9:00 and 20:00; the last day,
// which the tail repeats, at 12:00 with three texts.
NotificationData ThreeDays() {
    // The number before each day's slots is the base of its reminder ids. In the expectations
    // below, an id is that base plus the slot's index plus the day's index: 200 + 1 + 1 = 202 for
    // the 20:00 slot of day 1.
    return {{{100, {Slot(3), Slot(6)}}, {200, {Slot(9), Slot(20, 3)}}, {300, {Slot(12, 3)}}}};
}

// One reminder as the schedule should hold it: fired `base` seconds from now, plus 30
// minutes when its minute was drawn as 30.
struct Expected {
    int id;
    double base;
    bool drawnMinute;
};

// Holds the clock helpers and builds the expected schedules. The helpers that compute delays read
// now_, so a schedule is expected relative to the last SetClock.
class NotificationTest : public ::testing::Test {
protected:
    enginetest::EngineHarness harness{11};

    // The zone is set before a test fixes the clock, since hours in the table are meant as the
    // player's local hours. The scene starts empty; each test adds its own controller.
    void SetUp() override {
        engine::OS::SetTimeZoneOffset(kOffset);
        harness.BuildScene("Home", [] {});
    }

    // Day, hour and minute must form a real time in March 2026, because the result is dereferenced
    // at once.
    static DateTime At(int day, int hour, int minute = 0) {
        return *DateTime::FromParts(2026, 3, day, hour, minute, 0, kOffset);
    }

    // Sets both the tests' idea of now and the engine's clock, which must agree for exact delay
    // comparisons. The engine's clock counts from the Unix epoch in units of ten ticks, hence the
    // subtraction and the division.
    void SetClock(const DateTime& local) {
        now_ = local;
        engine::OS::SetFixedClock((local.UtcTicks() - DateTime::UnixEpochTicks) / 10);
    }

    // The object is built inactive so the table is in place when the controller wakes.
    NotificationController* Create(const NotificationData& data) {
        auto* go = engine::GameObject::Create("Notifications");
        go->SetActive(false);
        auto* controller = go->AddComponent<NotificationController>();
        controller->notificationData = data;
        go->SetActive(true);
        return controller;
    }

    // Seconds from now to the slot's hour, offsetDays from today.
    double SlotBase(int hour, int offsetDays) const {
        const DateTime today =
            *DateTime::FromParts(now_.Year(), now_.Month(), now_.Day(), hour, 0, 0, now_.offsetMinutes());
        return today.AddDays(offsetDays).SecondsSince(now_);
    }

    // Compares the whole schedule with the expected one, ignoring the order in which reminders
    // were requested. The size check comes first because the loop indexes both lists by one
    // counter.
    static bool Matches(const std::vector<Expected>& expected) {
        auto scheduled = Notifications().scheduled();
        if (scheduled.size() != expected.size()) return false;
        std::sort(scheduled.begin(), scheduled.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
        auto sorted = expected;
        std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
        for (size_t i = 0; i < sorted.size(); ++i) {
            const auto& n = scheduled[i];
            const auto& e = sorted[i];
            // Delays are whole seconds, which a double holds exactly, so plain equality works. A
            // drawn minute allows exactly two values: a base of 82800 accepts 82800 or 84600.
            const bool timeOk = n.delaySeconds == e.base || (e.drawnMinute && n.delaySeconds == e.base + 1800);
            if (n.id != e.id || !timeOk) return false;
        }
        return true;
    }

    // The tail starts r days later, r drawn 1 or 2: which r the schedule was made with.
    template <class Build>
    std::optional<int> MatchingR(Build build) const {
        // The two candidates place the tail a day apart, which a half-hour draw cannot bridge, so
        // a schedule with a tail fits at most one of them. No match means the schedule is wrong
        // for both draws.
        for (int r : {1, 2}) {
            if (Matches(build(r))) return r;
        }
        return std::nullopt;
    }

    // Failure text only: it lists what was really scheduled, in hours, when neither draw fits.
    static std::string Schedule() {
        std::string text;
        for (const auto& n : Notifications().scheduled()) {
            text += std::to_string(n.id) + " @" + std::to_string(n.delaySeconds / kHour) + "h\n";
        }
        return text;
    }

    // Adds up to fifteen daily repeats. A day that is not ahead is skipped but still uses up its
    // id, so ids stay tied to t. Only the time without the drawn half hour is tested: at 12:10,
    // today's 12:00 slot is dropped even though a draw of 30 would lie ahead.
    void AddTail(std::vector<Expected>& expected, int firstOffset, int idBase, int hour = 12) const {
        for (int t = 0; t < 15; ++t) {
            if (SlotBase(hour, firstOffset + t) > 0)
                expected.push_back({idBase + t, SlotBase(hour, firstOffset + t), true});
        }
    }

    // The first start's schedule of the three-day table at now_.
    std::vector<Expected> FirstStart(int r, bool dayZero) const {
        std::vector<Expected> expected;
        if (dayZero) {
            // Day-0 delays count from the start itself, not from a clock hour, and have no drawn
            // minute.
            expected.push_back({100, 3 * kHour, false});
            expected.push_back({101, 6 * kHour, false});
        }
        expected.push_back({201, SlotBase(9, 1), true});
        expected.push_back({202, SlotBase(20, 1), true});
        expected.push_back({302, SlotBase(12, 2), true});
        // count = 3 days + 2 + 2 + 1 slots; tail ids = t + count + 1 + 300.
        AddTail(expected, r + 8, 309);
        return expected;
    }

    // Set by SetClock alone; it has no useful value before that.
    DateTime now_;
};

// A start time and whether the day-0 reminders are expected for it.
struct FirstStartCase {
    int hour;
    int minute;
    bool dayZero;
};

class NotificationFirstStartTest : public NotificationTest, public ::testing::WithParamInterface<FirstStartCase> {};

TEST_P(NotificationFirstStartTest, SchedulesTheSeriesAndTheTail) {
    const auto [hour, minute, dayZero] = GetParam();
    SetClock(At(10, hour, minute));
    Create(ThreeDays());

    const auto r = MatchingR([&](int r) { return FirstStart(r, dayZero); });
    // The draw must be found before the rest is worth checking; on failure the real schedule is
    // printed.
    ASSERT_TRUE(r.has_value()) << Schedule();
    EXPECT_EQ(PlayerPrefs::GetInt(NotificationController::KEY_NOTIFICATION_DAY), 1);
    const auto first = DateTime::Parse(PlayerPrefs::GetString(NotificationController::KEY_NOTIFICATION_DAY_FIRST));
    ASSERT_TRUE(first.ok());
    // The saved first start has to survive being written as text and parsed again.
    EXPECT_EQ(first.value(), now_);
    ASSERT_FALSE(Notifications().calls().empty());
    // Old reminders must be cancelled before new ones are requested; a cancel afterwards would
    // wipe the fresh schedule.
    EXPECT_EQ(Notifications().calls()[0].kind, engine::LocalNotificationService::NotificationCall::Kind::CancelAll);
}

// No day-0 reminders when the game is first started between 21:00 and 03:59.
INSTANTIATE_TEST_SUITE_P(Hours, NotificationFirstStartTest,
                         ::testing::Values(FirstStartCase{10, 0, true}, FirstStartCase{4, 0, true},
                                           FirstStartCase{20, 59, true}, FirstStartCase{21, 0, false},
                                           FirstStartCase{22, 30, false}, FirstStartCase{3, 59, false},
                                           FirstStartCase{0, 0, false}));

TEST_F(NotificationTest, MinutesAndTextsAreDrawnPerReminder) {
    SetClock(At(10, 10));
    Create(ThreeDays());

    std::set<double> minutes;
    std::set<std::string> texts;
    for (const auto& n : Notifications().scheduled()) {
        // The clock stands on a full hour, so the remainder after whole hours is the drawn minute:
        // 23.5 hours leaves 1800. Ids below 200 are left out because day-0 delays have no draw.
        if (n.id >= 200) minutes.insert(std::fmod(n.delaySeconds, kHour));
        // One index picks both texts.
        EXPECT_EQ(n.title.substr(6), n.text.substr(5)) << n.id;
        // Reminder 302 and the tail both use the last day's slot, so sixteen reminders draw from
        // its three texts.
        if (n.id >= 302) texts.insert(n.text);
        EXPECT_EQ(n.ticker, "Ticker");
        EXPECT_EQ(n.largeIcon, "app_icon");
    }
    EXPECT_EQ(minutes, (std::set<double>{0, 1800}));
    EXPECT_GT(texts.size(), 1u);  // the last day's three texts are drawn from
    // A slot with one text always shows it.
    for (const auto& n : Notifications().scheduled()) {
        if (n.id == 100 || n.id == 101 || n.id == 201) {
            EXPECT_EQ(n.text, "Text 0");
        }
    }
}

TEST_F(NotificationTest, ASecondStartOnTheFirstDayChangesNothing) {
    SetClock(At(10, 10));
    Create(ThreeDays());
    const auto calls = Notifications().calls().size();

    SetClock(At(10, 23, 59));
    Create(ThreeDays());
    // Not even a cancel is issued: the calendar date decides, however many hours have passed.
    EXPECT_EQ(Notifications().calls().size(), calls);
    EXPECT_EQ(PlayerPrefs::GetInt(NotificationController::KEY_NOTIFICATION_DAY), 1);
}

TEST_F(NotificationTest, AStartOnTheNextDayMovesTheSeriesOneDayOn) {
    SetClock(At(10, 23));
    Create(ThreeDays());

    // Only 1.5 hours later, but on a new calendar day.
    SetClock(At(11, 0, 30));
    Create(ThreeDays());
    EXPECT_EQ(PlayerPrefs::GetInt(NotificationController::KEY_NOTIFICATION_DAY), 2);
    const auto r = MatchingR([&](int r) {
        // Day 2 of the table is now one day away but keeps id 302, since ids follow the table
        // index, not the distance from today.
        std::vector<Expected> expected{{302, SlotBase(12, 1), true}};
        // The tail stays on the same dates as after the first start: day 10 plus r + 8 and day 11
        // plus r + 7 both give day 18 + r.
        AddTail(expected, r + 7, 305);  // count = 3 days + 1 slot
        return expected;
    });
    EXPECT_TRUE(r.has_value()) << Schedule();
}

TEST_F(NotificationTest, AfterTheLastTableDayOnlyTheTailIsScheduled) {
    PlayerPrefs::SetString(NotificationController::KEY_NOTIFICATION_DAY_FIRST, At(1, 9).ToString());
    // Saved day 3 becomes 4, past the three-day table, so no series day is left.
    PlayerPrefs::SetInt(NotificationController::KEY_NOTIFICATION_DAY, 3);
    SetClock(At(10, 10));
    Create(ThreeDays());

    EXPECT_EQ(PlayerPrefs::GetInt(NotificationController::KEY_NOTIFICATION_DAY), 4);
    const auto r = MatchingR([&](int r) {
        std::vector<Expected> expected;
        // Here the tail counts straight from today and its ids begin at the last day's base,
        // without the count added in the other cases.
        AddTail(expected, r, 300);
        return expected;
    });
    EXPECT_TRUE(r.has_value()) << Schedule();
}

TEST_F(NotificationTest, EveryCreationOnALaterDayReschedulesAndCounts) {
    PlayerPrefs::SetString(NotificationController::KEY_NOTIFICATION_DAY_FIRST, At(1, 9).ToString());
    PlayerPrefs::SetInt(NotificationController::KEY_NOTIFICATION_DAY, 1);
    SetClock(At(10, 10));
    Create(ThreeDays());
    Create(ThreeDays());

    // The day number counts starts on later days, not days gone by: nine days after the first
    // start, two creations move it from 1 to 3.
    EXPECT_EQ(PlayerPrefs::GetInt(NotificationController::KEY_NOTIFICATION_DAY), 3);
    size_t cancels = 0;
    for (const auto& call : Notifications().calls()) {
        cancels += call.kind == engine::LocalNotificationService::NotificationCall::Kind::CancelAll ? 1 : 0;
    }
    EXPECT_EQ(cancels, 2u);
}

TEST_F(NotificationTest, AnUnreadableFirstStartCountsAsNow) {
    enginetest::LogCapture log;
    PlayerPrefs::SetString(NotificationController::KEY_NOTIFICATION_DAY_FIRST, "27/12/2026 garbage");
    PlayerPrefs::SetInt(NotificationController::KEY_NOTIFICATION_DAY, 1);
    SetClock(At(10, 10));
    Create(ThreeDays());

    EXPECT_TRUE(log.Contains("error: '27/12/2026 garbage' is not in the proper format.")) << log.All();
    // With the first start taken as now, this looks like another start on the first day, so
    // nothing is cancelled, scheduled or counted.
    EXPECT_TRUE(Notifications().calls().empty());
    EXPECT_EQ(PlayerPrefs::GetInt(NotificationController::KEY_NOTIFICATION_DAY), 1);
}

TEST_F(NotificationTest, RemindersThatWouldNotLieAheadAreLeftOut) {
    enginetest::LogCapture log;
    // Twelve table days at 12:00 and the twelfth rescheduling start at 14:00: the tail would
    // start r - 3 days from today, so its first days (today's 12:00 included) are dropped.
    NotificationData twelve;
    for (int i = 0; i < 12; ++i) twelve.list_NotificationDays.push_back({1000 * i, {Slot(12)}});
    PlayerPrefs::SetString(NotificationController::KEY_NOTIFICATION_DAY_FIRST, At(1, 9).ToString());
    PlayerPrefs::SetInt(NotificationController::KEY_NOTIFICATION_DAY, 11);
    SetClock(At(20, 14));
    Create(twelve);

    const auto r = MatchingR([&](int r) {
        std::vector<Expected> expected;
        // While the table lasts, the expected tail offset is r + 9 minus the day number: r + 8 on
        // day 1, r + 7 on day 2 and r - 3 on day 12.
        AddTail(expected, r - 3, 11000 + 13);  // count = 12 days, no series day left
        return expected;
    });
    ASSERT_TRUE(r.has_value()) << Schedule();
    // With r = 1 the tail begins two days back, so t = 0, 1 and 2 are dropped and 12 remain; with
    // r = 2 it begins yesterday and 13 remain.
    EXPECT_EQ(Notifications().scheduled().size(), static_cast<size_t>(12 + *r - 1));

    // Left out by the controller, never refused by the platform.
    const auto asked = [] {
        size_t n = 0;
        for (const auto& call : Notifications().calls()) {
            n += call.kind == engine::LocalNotificationService::NotificationCall::Kind::Schedule ? 1 : 0;
        }
        return n;
    };
    // Equal numbers show that every request made was also kept by the platform.
    EXPECT_EQ(asked(), Notifications().scheduled().size());

    // A day-0 slot of 0 hours on a first start would fire at once.
    Notifications().Reset();
    // Without the saved keys the next creation is a first start again, still at 14:00, when day-0
    // reminders are allowed.
    PlayerPrefs::DeleteAll();
    Create({{{100, {Slot(0), Slot(2)}}, {200, {Slot(12)}}}});
    std::vector<int> dayZero;
    for (const auto& n : Notifications().scheduled()) {
        if (n.id < 200) dayZero.push_back(n.id);
    }
    // Leaving out slot 0 does not renumber slot 1, which keeps id 101.
    EXPECT_EQ(dayZero, std::vector<int>{101});
    EXPECT_EQ(asked(), Notifications().scheduled().size());
    EXPECT_FALSE(log.Contains("error:")) << log.All();
}

TEST_F(NotificationTest, AFaultyTableIsReportedAndScheduleNothingFromIt) {
    enginetest::LogCapture log;
    SetClock(At(10, 10));
    Create({});
    EXPECT_TRUE(log.Contains("error: Notifications: the reminder table has no days"));
    EXPECT_TRUE(Notifications().calls().empty());
    // An empty table must not record a first start, so the creation below still counts as one.
    EXPECT_FALSE(PlayerPrefs::HasKey(NotificationController::KEY_NOTIFICATION_DAY_FIRST));

    // Fewer titles than texts, and an hour past 23: those reminders alone are left out.
    NotificationTime noTitles = Slot(3, 2);
    noTitles.list_Title.clear();
    Create({{{100, {noTitles, Slot(5)}}, {200, {Slot(24), Slot(9)}}}});
    std::set<int> ids;
    for (const auto& n : Notifications().scheduled()) ids.insert(n.id);
    // Each faulty slot drops only its own id: 100 and 201 are missing while their neighbours 101
    // and 202 keep theirs.
    EXPECT_FALSE(ids.contains(100));
    EXPECT_TRUE(ids.contains(101));
    EXPECT_FALSE(ids.contains(201));
    EXPECT_TRUE(ids.contains(202));
    EXPECT_TRUE(log.Contains("error: Notifications: reminder 100 has no title and text at one index"));
    EXPECT_TRUE(log.Contains("error: Notifications: reminder 201 has the hour 24"));
}

}  // namespace
