#pragma once

#include <mutex>

#include "engine/sdk/AnalyticsService.h"

namespace engine {

// The analytics service's local stand-in: records the collected events in order (the
// latest kEventsKept at least, so a long session holds a bounded list), and the collection
// switch, user id and idle time-out the game set. Safe from any thread.
class LocalAnalyticsService final : public AnalyticsService {
public:
    static constexpr size_t kEventsKept = 512;

    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetUserId(const std::string& userId) override;
    void SetSessionTimeoutDuration(std::chrono::seconds timeout) override;
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

    std::vector<AnalyticsEvent> events() const;
    bool collectionEnabled() const;
    std::string userId() const;
    std::chrono::seconds sessionTimeout() const;

    void Reset();

private:
    static constexpr std::chrono::seconds kDefaultSessionTimeout{30 * 60};

    mutable std::mutex mutex_;
    bool collectionEnabled_ = true;
    std::string userId_;
    std::chrono::seconds sessionTimeout_ = kDefaultSessionTimeout;
    std::vector<AnalyticsEvent> events_;
};

}  // namespace engine
