/*
 * Defines the static slots and the loaded flag, and registers a reset hook that empties the slots
 * and clears the flag so nothing carries over.
 */
#include "services/ServiceRegistry.h"

#include "engine/core/ResetHooks.h"
#include "services/AnalyticsLogEvent.h"
#include "services/GameRemoteConfig.h"

engine::Ref<GameRemoteConfig> ServiceRegistry::RemoteConfig;
engine::Ref<AnalyticsLogEvent> ServiceRegistry::AnalyticsLogEvent;
bool ServiceRegistry::isLoadedRemoteConfig = false;

ENGINE_RESET_HOOK(ServiceRegistry, [] { ServiceRegistry::Reset(); });

void ServiceRegistry::Reset() {
    RemoteConfig.reset();
    AnalyticsLogEvent.reset();
    isLoadedRemoteConfig = false;
}
