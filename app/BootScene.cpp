#include "app/BootScene.h"

#include "core/ObjectPooling.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "services/AnalyticsLogEvent.h"
#include "services/GameRemoteConfig.h"
#include "services/NotificationController.h"

void RegisterBootScene() {
    engine::SceneManager::Register("Boot", [] {
        engine::GameObject* hub = engine::GameObject::Create("ObjectPooling");
        hub->AddComponent<ObjectPooling>();
        hub->AddComponent<GameRemoteConfig>();
        hub->AddComponent<AnalyticsLogEvent>();
        hub->AddComponent<NotificationController>();
    });
}
