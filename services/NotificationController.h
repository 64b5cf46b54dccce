#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/json/DateTime.h"
#include "services/NotificationData.h"

// Schedules the reminder notifications each time its object is created: a series of daily
// reminders after the first start, then a 15-day tail. Each reschedule replaces the whole
// schedule. The two saved keys remember the first start and how many starts rescheduled.
class NotificationController : public engine::Component {
public:
    static constexpr const char* KEY_NOTIFICATION_DAY_FIRST = "KEY_NOTIFICATION_DAY_FIRST";
    static constexpr const char* KEY_NOTIFICATION_DAY = "KEY_NOTIFICATION_DAY";

    NotificationData notificationData;

    void Awake() override;

    void Push_Notification();
    void ScheduleCustom(int id, double delaySeconds, const std::string& message, const std::string& title);
    // The stored first-start time; now (logged) when the text is not a date.
    engine::DateTime ConvertToDateTime(const std::string& text);
    void CancelAll();
    void Cancel_ID(int id);

private:
    void PushFirstStart(const engine::DateTime& now, int r);
    void Push_Notif(const engine::DateTime& now, int r, int dayCur);
    void ScheduleTail(const engine::DateTime& now, int firstOffsetDays, int idBase);

    // A reminder at the slot's hour (a random minute 0 or 30) k days from today.
    void ScheduleAtSlot(const engine::DateTime& now, const NotificationTime& slot, int offsetDays, int id);
    // A reminder after a delay; one of the slot's texts at random, and none at all when the
    // delay is not ahead of now.
    void ScheduleSlot(const NotificationTime& slot, double delaySeconds, int id);
};
