/*
 * Turns the reminder table into scheduled local notifications. Push_Notification reads the two
 * saved keys and takes one of three ways: the full schedule on the first start, no change when
 * started again that day, or the table days still ahead on a later start. Both scheduling ways
 * save the counter, cancel the old schedule and end in ScheduleTail. The table's reminders all
 * pass through ScheduleSlot, which picks the wording and drops delays that are not ahead, and then
 * ScheduleCustom, which hands them to the notification service.
 */
#include "services/NotificationController.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/os/OS.h"
#include "engine/sdk/Services.h"
#include "engine/storage/PlayerPrefs.h"

namespace {

// The tail repeats the last table day's slots on this many days in a row.
constexpr int kTailDays = 15;
// The series ends this many days (plus the random 1 or 2) after the first start.
constexpr int kTailGapDays = 8;
constexpr double kSecondsPerHour = 3600;
constexpr double kSecondsPerDay = 86400;
constexpr const char* kTicker = "Ticker";
constexpr const char* kSmallIcon = "icon_message";
constexpr const char* kLargeIcon = "app_icon";

// 30 with probability 0.4, else 0.
int DrawMinute() { return engine::Random::Range(0, 10) > 5 ? 30 : 0; }

}  // namespace

void NotificationController::Awake() { Push_Notification(); }

// The empty-table check comes before the keys are read or written, so a start without a table does
// not use up the first start. The methods below rely on it: they read days[0] and back() without
// checking.
void NotificationController::Push_Notification() {
    if (notificationData.list_NotificationDays.empty()) {
        engine::Log::Error("Notifications: the reminder table has no days; nothing is scheduled.");
        return;
    }
    const engine::DateTime now = engine::OS::Now();
    // Drawn once per call, so the whole tail shifts by the same 1 or 2 days.
    const int r = engine::Random::RangeInclusive(1, 2);

    if (!engine::PlayerPrefs::HasKey(KEY_NOTIFICATION_DAY_FIRST)) {
        PushFirstStart(now, r);
        return;
    }
    const engine::DateTime first = ConvertToDateTime(engine::PlayerPrefs::GetString(KEY_NOTIFICATION_DAY_FIRST));
    int dayCur = engine::PlayerPrefs::GetInt(KEY_NOTIFICATION_DAY, 0);
    if (dayCur < 0) {
        engine::Log::Error("Notifications: the stored start counter " + std::to_string(dayCur) +
                           " is negative; counting from 0.");
        dayCur = 0;
    }
    // Started again on the first start's day: the schedule made then still stands.
    const bool sameFirstDay = now.SecondsSince(first) < 2 * kSecondsPerDay && first.Year() >= now.Year() &&
                              first.Month() >= now.Month() && first.Day() >= now.Day();
    if (sameFirstDay) return;
    // The counter moves once per start that gets here, not once per calendar day: two starts on
    // one later day advance it twice.
    Push_Notif(now, r, dayCur);
}

void NotificationController::PushFirstStart(const engine::DateTime& now, int r) {
    const auto& days = notificationData.list_NotificationDays;
    const int dayCount = static_cast<int>(days.size());

    engine::PlayerPrefs::SetString(KEY_NOTIFICATION_DAY_FIRST, now.ToString());
    // Stored as 1 because table day 0 is used up by this start; the next rescheduling start reads
    // 1 and goes on with table day 2 for tomorrow.
    engine::PlayerPrefs::SetInt(KEY_NOTIFICATION_DAY, 1);
    engine::PlayerPrefs::Save();
    CancelAll();

    int count = dayCount;
    const NotificationDay& firstDay = days[0];
    // Counted even at night, when these slots are not scheduled, so the tail's ids do not depend
    // on the hour of the first start.
    count += static_cast<int>(firstDay.list_Times.size());
    // No reminder on the first day when the game is first started at night (21:00 to 03:59).
    const bool night = now.Hour() > 20 || now.Hour() < 4;
    if (!night) {
        for (size_t j = 0; j < firstDay.list_Times.size(); ++j) {
            const NotificationTime& slot = firstDay.list_Times[j];
            // Table day 0 counts from now rather than from midnight: a timePush of 3 gives 10800
            // seconds. A timePush of 0 gives no delay and is dropped in ScheduleSlot.
            ScheduleSlot(slot, slot.timePush * kSecondsPerHour, firstDay.id + static_cast<int>(j));
        }
    }
    for (int i = 1; i < dayCount; ++i) {
        const NotificationDay& day = days[i];
        count += static_cast<int>(day.list_Times.size());
        for (size_t j = 0; j < day.list_Times.size(); ++j) {
            ScheduleAtSlot(now, day.list_Times[j], i, i + static_cast<int>(j) + day.id);
        }
    }
    // With r = 2 the tail starts 10 days from today and its last day is 24 days away. The id base
    // is one more than the number of table days plus all their slots: 7 days of 2 slots give 7 +
    // 14 + 1 = 22.
    ScheduleTail(now, r + kTailGapDays, count + 1);
}

void NotificationController::Push_Notif(const engine::DateTime& now, int r, int dayCur) {
    const auto& days = notificationData.list_NotificationDays;
    const int dayCount = static_cast<int>(days.size());

    // The counter stays at the largest int, since adding one there would be signed overflow.
    engine::PlayerPrefs::SetInt(KEY_NOTIFICATION_DAY, dayCur == std::numeric_limits<int>::max() ? dayCur : dayCur + 1);
    engine::PlayerPrefs::Save();
    CancelAll();

    // The table is used up, so there are no days to step through and the tail starts 1 or 2 days
    // from today.
    if (dayCur >= dayCount) {
        ScheduleTail(now, r, 0);
        return;
    }
    int count = dayCount;
    for (int i = dayCur + 1; i < dayCount; ++i) {
        const NotificationDay& day = days[i];
        count += static_cast<int>(day.list_Times.size());
        for (size_t j = 0; j < day.list_Times.size(); ++j) {
            // Table days keep their spacing relative to the counter: with dayCur 3, table day 4
            // falls tomorrow and table day 5 the day after.
            ScheduleAtSlot(now, day.list_Times[j], i - dayCur, i + static_cast<int>(j) + day.id);
        }
    }
    // The tail moves closer as the counter grows: r = 2 and dayCur = 3 start it 7 days from today.
    // On a long table the offset can reach zero or below, and ScheduleSlot then drops the days
    // that are not ahead.
    ScheduleTail(now, r - dayCur + kTailGapDays, count + 1);
}

void NotificationController::ScheduleTail(const engine::DateTime& now, int firstOffsetDays, int idBase) {
    const NotificationDay& lastDay = notificationData.list_NotificationDays.back();
    for (int t = 0; t < kTailDays; ++t) {
        for (size_t j = 0; j < lastDay.list_Times.size(); ++j) {
            const int id = static_cast<int>(j) + t + idBase + lastDay.id;
            ScheduleAtSlot(now, lastDay.list_Times[j], firstOffsetDays + t, id);
        }
    }
}

void NotificationController::ScheduleAtSlot(const engine::DateTime& now, const NotificationTime& slot, int offsetDays,
                                            int id) {
    const int minute = DrawMinute();
    // Today's date at the slot's hour, built with now's own UTC offset so that the difference
    // below is a true delay. At 14:10, a slot of 9 with minute 30 and offset 1 gives 19 h 20 min,
    // or 69600 seconds.
    const auto today =
        engine::DateTime::FromParts(now.Year(), now.Month(), now.Day(), slot.timePush, minute, 0, now.offsetMinutes());
    if (!today) {
        engine::Log::Error("Notifications: reminder " + std::to_string(id) + " has the hour " +
                           std::to_string(slot.timePush) + ", not 0 to 23; it is not scheduled.");
        return;
    }
    ScheduleSlot(slot, today->AddDays(offsetDays).SecondsSince(now), id);
}

void NotificationController::ScheduleSlot(const NotificationTime& slot, double delaySeconds, int id) {
    const size_t texts = slot.list_StrInfor.size();
    // With one text there is nothing to draw, and with none the index 0 fails the next check. The
    // title is taken at the same index, so a title list shorter than the text list can fail there
    // too.
    const size_t index = texts < 2 ? 0 : static_cast<size_t>(engine::Random::Range(0, static_cast<int>(texts)));
    if (index >= texts || index >= slot.list_Title.size()) {
        engine::Log::Error("Notifications: reminder " + std::to_string(id) +
                           " has no title and text at one index; it is not scheduled.");
        return;
    }
    // A slot that would fire now or in the past (a late series day after many starts) is left out.
    if (delaySeconds <= 0) return;
    ScheduleCustom(id, delaySeconds, slot.list_StrInfor[index], slot.list_Title[index]);
}

// Passes the delay on unchecked; the test for a delay that is not ahead is in ScheduleSlot, so
// direct callers have to make it themselves.
void NotificationController::ScheduleCustom(int id, double delaySeconds, const std::string& message,
                                            const std::string& title) {
    engine::LocalNotification notification;
    notification.id = id;
    notification.delaySeconds = delaySeconds;
    notification.title = title;
    notification.text = message;
    notification.ticker = kTicker;
    notification.smallIcon = kSmallIcon;
    notification.largeIcon = kLargeIcon;
    engine::Services::Notifications().Schedule(notification);
}

engine::DateTime NotificationController::ConvertToDateTime(const std::string& text) {
    const auto parsed = engine::DateTime::Parse(text);
    if (!parsed) {
        engine::Log::Error("'" + text + "' is not in the proper format.");
        return engine::OS::Now();
    }
    engine::Log::Info("'" + text + "' converts to " + parsed.value().ToString() + " Local time.");
    return parsed.value();
}

// Clears the service's whole schedule, including notifications made through ScheduleCustom from
// elsewhere. Both scheduling ways call it before they add anything; called later, it would remove
// their own reminders.
void NotificationController::CancelAll() { engine::Services::Notifications().CancelAll(); }

void NotificationController::Cancel_ID(int id) { engine::Services::Notifications().Cancel(id); }
