#pragma once

#include "engine/core/Object.h"

class GameRemoteConfig;
class AnalyticsLogEvent;

// Stand-in for the data hub's static slots that the service components register in. The
// data hub (ObjectPooling) replaces it: these slots and the flag move there unchanged.
// Main thread only: the service components hand every worker-thread completion over to
// the main thread before they touch anything here.
class ServiceRegistry {
public:
    static engine::Ref<::GameRemoteConfig> RemoteConfig;
    static engine::Ref<::AnalyticsLogEvent> AnalyticsLogEvent;
    // The remote gift keys have been applied at least once; never turns false in a run.
    static bool isLoadedRemoteConfig;

    static void Reset();
};
