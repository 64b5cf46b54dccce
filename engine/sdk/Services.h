#pragma once

#include "engine/sdk/AdsService.h"
#include "engine/sdk/AnalyticsService.h"
#include "engine/sdk/AttributionService.h"
#include "engine/sdk/LocalAdsService.h"
#include "engine/sdk/LocalAnalyticsService.h"
#include "engine/sdk/LocalAttributionService.h"
#include "engine/sdk/LocalNotificationService.h"
#include "engine/sdk/LocalPurchaseService.h"
#include "engine/sdk/LocalRemoteConfigService.h"
#include "engine/sdk/NotificationService.h"
#include "engine/sdk/PurchaseService.h"
#include "engine/sdk/RemoteConfigService.h"

namespace engine {

// The outside services the game talks to. Each is served by its local stand-in, which
// tests and settings reach through the Local accessors to steer it and read what it was
// asked. The engine's reset puts every stand-in back to its defaults.
class Services {
public:
    static AdsService& Ads() { return LocalAds(); }
    static PurchaseService& Purchases() { return LocalPurchases(); }
    static AnalyticsService& Analytics() { return LocalAnalytics(); }
    static AttributionService& Attribution() { return LocalAttribution(); }
    static RemoteConfigService& RemoteConfig() { return LocalRemoteConfig(); }
    static NotificationService& Notifications() { return LocalNotifications(); }

    static LocalAdsService& LocalAds();
    static LocalPurchaseService& LocalPurchases();
    static LocalAnalyticsService& LocalAnalytics();
    static LocalAttributionService& LocalAttribution();
    static LocalRemoteConfigService& LocalRemoteConfig();
    static LocalNotificationService& LocalNotifications();

    static void Reset();
};

}  // namespace engine
