/*
 * Records analytics events and the latest settings in memory behind one mutex. Every method that
 * touches the state takes the lock, and readers get copies, so a caller can go through the events
 * while other threads log more.
 */
#include "engine/sdk/LocalAnalyticsService.h"

#include "engine/core/RecentLog.h"

namespace engine {

void LocalAnalyticsService::SetAnalyticsCollectionEnabled(bool enabled) {
    std::lock_guard lock(mutex_);
    collectionEnabled_ = enabled;
}

void LocalAnalyticsService::SetUserId(const std::string& userId) {
    std::lock_guard lock(mutex_);
    userId_ = userId;
}

void LocalAnalyticsService::SetSessionTimeoutDuration(std::chrono::seconds timeout) {
    std::lock_guard lock(mutex_);
    sessionTimeout_ = timeout;
}

// Takes no lock itself: the overload it calls locks the mutex, which is not recursive and must not
// be locked twice by one thread.
void LocalAnalyticsService::LogEvent(const std::string& name) { LogEvent(name, {}); }

void LocalAnalyticsService::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    std::lock_guard lock(mutex_);
    // The switch is tested under the same lock as the append, so no event is added once switching
    // off has returned.
    if (collectionEnabled_) AppendRecent(events_, AnalyticsEvent{name, parameters}, kEventsKept);
}

std::vector<AnalyticsEvent> LocalAnalyticsService::events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

bool LocalAnalyticsService::collectionEnabled() const {
    std::lock_guard lock(mutex_);
    return collectionEnabled_;
}

std::string LocalAnalyticsService::userId() const {
    std::lock_guard lock(mutex_);
    return userId_;
}

std::chrono::seconds LocalAnalyticsService::sessionTimeout() const {
    std::lock_guard lock(mutex_);
    return sessionTimeout_;
}

void LocalAnalyticsService::Reset() {
    std::lock_guard lock(mutex_);
    collectionEnabled_ = true;
    userId_.clear();
    sessionTimeout_ = kDefaultSessionTimeout;
    events_.clear();
}

}  // namespace engine
