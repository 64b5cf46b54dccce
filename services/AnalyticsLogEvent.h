#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/sdk/AnalyticsService.h"

// The one way the game logs its parameterless analytics events. Registers in the hub on its
// first frame and is switched on by the remote-configuration start-up once the services are
// available; until then every event is dropped, nothing is queued.
class AnalyticsLogEvent : public engine::Component {
public:
    // Written on the main thread only: the remote-configuration start-up hands the call to
    // the main thread before it gets here.
    bool analyticsInitialized = false;

    void Start() override;

    void InitializeAnalytics();
    void LogEventWithString(const std::string& name);
    void LogEventWithFloat(const std::string& name, const std::string& parameterName, float value);
    void LogEventParameter(const std::string& name, const engine::AnalyticsParameter& parameter);
    // An event with several parameters (a paid impression, a purchase).
    void LogEvent(const engine::AnalyticsEvent& event);
};
