/*
 * Owns the single instance of each local service as a function-local static, built on first use,
 * and ties them to the engine's reset through a hook. Resetting goes through the same accessors,
 * so it also builds a service that was not used before.
 */
#include "engine/sdk/Services.h"

#include "engine/core/ResetHooks.h"
#include "engine/sdk/ServiceScheduler.h"

namespace engine {

ENGINE_RESET_HOOK(EngineServices, [] { Services::Reset(); });

LocalAdsService& Services::LocalAds() {
    static LocalAdsService service;
    return service;
}

LocalPurchaseService& Services::LocalPurchases() {
    static LocalPurchaseService service;
    return service;
}

LocalAnalyticsService& Services::LocalAnalytics() {
    static LocalAnalyticsService service;
    return service;
}

LocalAttributionService& Services::LocalAttribution() {
    static LocalAttributionService service;
    return service;
}

LocalRemoteConfigService& Services::LocalRemoteConfig() {
    static LocalRemoteConfigService service;
    return service;
}

LocalNotificationService& Services::LocalNotifications() {
    static LocalNotificationService service;
    return service;
}

void Services::Reset() {
    // Drops requests that were handed over but not yet scheduled, and restarts the completion
    // numbers.
    ServiceScheduler::Reset();
    LocalAds().Reset();
    LocalPurchases().Reset();
    LocalAnalytics().Reset();
    LocalAttribution().Reset();
    LocalRemoteConfig().Reset();
    LocalNotifications().Reset();
}

}  // namespace engine
