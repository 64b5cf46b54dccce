#include "app/BootScene.h"

#include "core/ObjectPooling.h"
#include "core/hub/HubAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "fight/PowerBoostController.h"
#include "services/AnalyticsLogEvent.h"
#include "services/GameRemoteConfig.h"
#include "services/NotificationController.h"

void RegisterBootScene() {
    engine::SceneManager::Register("Boot", [] {
        // The reminders wake before the hub: on the very first start the hub's first-run
        // clear then takes their keys with it, and the next start schedules them afresh.
        auto* reminders = engine::GameObject::Create("Notifications")->AddComponent<NotificationController>();
        reminders->notificationData = HubAsset::Load<NotificationData>("data/NotificationData");

        engine::GameObject* hub = engine::GameObject::Create("ObjectPooling");
        hub->AddComponent<ObjectPooling>();
        hub->AddComponent<GameRemoteConfig>();
        hub->AddComponent<AnalyticsLogEvent>();

        // Set from the home screen and read in the fight, so it lives on every scene.
        engine::GameObject::Create("PowerBoost")->AddComponent<PowerBoostController>();
    });
}
