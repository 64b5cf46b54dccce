/*
 * Schedules, replaces and cancels local reminders and checks the list the local notification
 * service keeps. Calls go in through the game-facing interface; ScheduledIds and calls() read back
 * the resulting list and the history of requests. No time passes in these tests, so a reminder
 * leaves the list only by being cancelled.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/sdk/Services.h"
#include "tests/support/EngineHarness.h"

using engine::LocalNotification;

namespace {

// Only id, delay in seconds and title vary. The braces fill the fields by position, so reordering
// the fields of LocalNotification would silently swap texts of the same type.
LocalNotification Reminder(int id, double delay, std::string title = "Come back!") {
    return {id, delay, std::move(title), "Your fighters miss you.", "Ticker", "icon_small", "app_icon"};
}

std::vector<int> ScheduledIds() {
    std::vector<int> ids;
    for (const auto& n : engine::Services::LocalNotifications().scheduled()) ids.push_back(n.id);
    return ids;
}

class NotificationsTest : public ::testing::Test {
protected:
    enginetest::EngineHarness harness;
    engine::NotificationService& notifications = engine::Services::Notifications();
};

TEST_F(NotificationsTest, ScheduledRemindersAreListedWithEverything) {
    notifications.Schedule(Reminder(100, 3 * 3600.0));
    // 27 and a half hours: 97,200 + 1,800 = 99,000 seconds.
    notifications.Schedule(Reminder(101, 27 * 3600.0 + 1800));
    ASSERT_EQ(ScheduledIds(), (std::vector<int>{100, 101}));
    const auto& first = engine::Services::LocalNotifications().scheduled()[0];
    EXPECT_EQ(first.delaySeconds, 3 * 3600.0);
    EXPECT_EQ(first.title, "Come back!");
    EXPECT_EQ(first.text, "Your fighters miss you.");
    EXPECT_EQ(first.ticker, "Ticker");
    EXPECT_EQ(first.smallIcon, "icon_small");
    EXPECT_EQ(first.largeIcon, "app_icon");
}

TEST_F(NotificationsTest, TheSameIdReplacesTheEarlierReminder) {
    notifications.Schedule(Reminder(7, 60));
    notifications.Schedule(Reminder(8, 60));
    notifications.Schedule(Reminder(7, 120, "Again"));
    // The replacement takes the earlier reminder's place, so the order is 7, 8 and not 8, 7,
    // although 7 was scheduled last.
    ASSERT_EQ(ScheduledIds(), (std::vector<int>{7, 8}));
    EXPECT_EQ(engine::Services::LocalNotifications().scheduled()[0].title, "Again");
    EXPECT_EQ(engine::Services::LocalNotifications().scheduled()[0].delaySeconds, 120);
}

TEST_F(NotificationsTest, CancelByIdAndCancelAll) {
    for (int id : {1, 2, 3}) notifications.Schedule(Reminder(id, 60.0 * id));
    notifications.Cancel(2);
    // An id that was never scheduled changes nothing in the list, but the request still enters the
    // history.
    notifications.Cancel(99);
    EXPECT_EQ(ScheduledIds(), (std::vector<int>{1, 3}));
    notifications.CancelAll();
    EXPECT_TRUE(ScheduledIds().empty());
    notifications.Schedule(Reminder(4, 60));
    EXPECT_EQ(ScheduledIds(), std::vector<int>{4});

    using Kind = engine::LocalNotificationService::NotificationCall::Kind;
    const auto& calls = engine::Services::LocalNotifications().calls();
    // Three schedules (0 to 2), two cancels (3 and 4), one cancel of all (5) and the last schedule
    // (6). The history survives CancelAll, which empties only the list.
    ASSERT_EQ(calls.size(), 7u);
    EXPECT_EQ(calls[3].kind, Kind::Cancel);
    EXPECT_EQ(calls[3].id, 2);
    EXPECT_EQ(calls[5].kind, Kind::CancelAll);
    EXPECT_EQ(calls[6].kind, Kind::Schedule);
}

TEST_F(NotificationsTest, AReminderWithoutAFutureDelayIsRefused) {
    enginetest::LogCapture log;
    // NaN is the special case: it compares false with everything, so a test such as delay <= 0
    // alone would let it through.
    for (double delay : {0.0, -5.0, std::numeric_limits<double>::quiet_NaN()}) {
        notifications.Schedule(Reminder(5, delay));
    }
    EXPECT_TRUE(ScheduledIds().empty());
    EXPECT_EQ(log.Count("error: Notification 5 not scheduled"), 3u);
}

}  // namespace
