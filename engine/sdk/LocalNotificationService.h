#pragma once

#include <vector>

#include "engine/sdk/NotificationService.h"

namespace engine {

// The local notifications' stand-in: keeps what is scheduled (nothing is ever delivered)
// and records every request in order.
class LocalNotificationService final : public NotificationService {
public:
    struct NotificationCall {
        enum class Kind { Schedule, Cancel, CancelAll };
        Kind kind = Kind::Schedule;
        int id = 0;  // schedule and cancel
    };

    void Schedule(const LocalNotification& notification) override;
    void Cancel(int id) override;
    void CancelAll() override;

    // In the order they were first scheduled.
    const std::vector<LocalNotification>& scheduled() const { return scheduled_; }
    const std::vector<NotificationCall>& calls() const { return calls_; }

    void Reset();

private:
    std::vector<LocalNotification> scheduled_;
    std::vector<NotificationCall> calls_;
};

}  // namespace engine
