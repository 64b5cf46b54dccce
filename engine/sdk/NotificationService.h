#pragma once

#include <string>

namespace engine {

struct LocalNotification {
    int id = 0;
    // From now; must be above 0.
    double delaySeconds = 0;
    std::string title;
    std::string text;
    std::string ticker;
    std::string smallIcon;
    std::string largeIcon;
};

// The device's local notifications as the game sees them. Main thread.
class NotificationService {
public:
    virtual ~NotificationService() = default;

    // A notification with the id of one already scheduled replaces it.
    virtual void Schedule(const LocalNotification& notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
};

}  // namespace engine
