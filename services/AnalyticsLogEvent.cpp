/*
 * Passes the game's events to the analytics service behind a single flag. InitializeAnalytics
 * applies the service settings and opens that flag; a log call made before it returns without
 * effect.
 */
#include "services/AnalyticsLogEvent.h"

#include <chrono>

#include "core/ObjectPooling.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/os/OS.h"
#include "engine/sdk/Services.h"

namespace {

constexpr std::chrono::minutes kSessionTimeout{30};

}  // namespace

void AnalyticsLogEvent::Start() {
    // The first component to start keeps the hub entry. A later one destroys its whole game
    // object, not just itself, and leaves the entry untouched.
    if (ObjectPooling::AnalyticsLogEvent) {
        engine::Destroy(gameObject);
        return;
    }
    ObjectPooling::AnalyticsLogEvent = this;
}

void AnalyticsLogEvent::InitializeAnalytics() {
    auto& analytics = engine::Services::Analytics();
    analytics.SetAnalyticsCollectionEnabled(true);
    analytics.SetUserId(engine::OS::DeviceUniqueIdentifier());
    analytics.SetSessionTimeoutDuration(kSessionTimeout);
    // Set after the settings above, so no event passes the gate before they are applied.
    analyticsInitialized = true;
    engine::Log::Info("Login True");
}

void AnalyticsLogEvent::LogEventWithString(const std::string& name) {
    if (!analyticsInitialized) return;
    engine::Services::Analytics().LogEvent(name);
}

void AnalyticsLogEvent::LogEventWithFloat(const std::string& name, const std::string& parameterName, float value) {
    if (!analyticsInitialized) return;
    // Widening keeps the float's rounding: 0.1f arrives as about 0.10000000149.
    engine::Services::Analytics().LogEvent(name, {{parameterName, static_cast<double>(value)}});
}

void AnalyticsLogEvent::LogEventParameter(const std::string& name, const engine::AnalyticsParameter& parameter) {
    if (!analyticsInitialized) return;
    engine::Services::Analytics().LogEvent(name, {parameter});
}

void AnalyticsLogEvent::LogEvent(const engine::AnalyticsEvent& event) {
    if (!analyticsInitialized) return;
    engine::Services::Analytics().LogEvent(event.name, event.parameters);
}
