/*
 * Keeps the scheduled notifications, at most one per id, beside a log of the calls made. A call is
 * logged before it is checked or applied, so refused schedules appear there too.
 */
#include "engine/sdk/LocalNotificationService.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

void LocalNotificationService::Schedule(const LocalNotification& notification) {
    calls_.push_back({NotificationCall::Kind::Schedule, notification.id});
    // NaN would slip past the comparison with 0, so isfinite is needed to catch it along with
    // infinity.
    if (!std::isfinite(notification.delaySeconds) || notification.delaySeconds <= 0) {
        Log::Error("Notification " + std::to_string(notification.id) + " not scheduled: its delay is not above 0.");
        return;
    }
    const auto same = [&](const LocalNotification& n) { return n.id == notification.id; };
    // Scheduling a known id replaces the entry in place, keeping its position.
    if (auto it = std::find_if(scheduled_.begin(), scheduled_.end(), same); it != scheduled_.end()) {
        *it = notification;
    } else {
        scheduled_.push_back(notification);
    }
}

void LocalNotificationService::Cancel(int id) {
    calls_.push_back({NotificationCall::Kind::Cancel, id});
    std::erase_if(scheduled_, [id](const LocalNotification& n) { return n.id == id; });
}

void LocalNotificationService::CancelAll() {
    calls_.push_back({NotificationCall::Kind::CancelAll, 0});
    scheduled_.clear();
}

void LocalNotificationService::Reset() {
    scheduled_.clear();
    calls_.clear();
}

}  // namespace engine
