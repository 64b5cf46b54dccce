#pragma once

#include <chrono>
#include <concepts>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace engine {

struct AnalyticsParameter {
    using Value = std::variant<std::string, int64_t, double>;

    AnalyticsParameter(std::string parameterName, std::string text)
        : name(std::move(parameterName)), value(std::move(text)) {}
    AnalyticsParameter(std::string parameterName, const char* text) : name(std::move(parameterName)), value(text) {}
    template <std::integral T>
    AnalyticsParameter(std::string parameterName, T number)
        : name(std::move(parameterName)), value(static_cast<int64_t>(number)) {}
    AnalyticsParameter(std::string parameterName, double number) : name(std::move(parameterName)), value(number) {}

    std::string name;
    Value value;
};

struct AnalyticsEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
};

// The analytics service as the game sees it. Any thread: the game switches it on from the
// remote services' task thread and logs its events on the main thread.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    // While collection is off, events are dropped.
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    // The idle time after which a new session starts.
    virtual void SetSessionTimeoutDuration(std::chrono::seconds timeout) = 0;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

}  // namespace engine
