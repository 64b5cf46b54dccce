#include "app/BootScene.h"

#include "app/BootSaves.h"
#include "core/ObjectPooling.h"
#include "core/hub/HubAsset.h"
#include "economy/iap/IAPManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/sdk/LocalAdsSettings.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Text.h"
#include "fight/PowerBoostController.h"
#include "flow/SoundManager.h"
#include "flow/loading/LoadingScene.h"
#include "flow/loading/ManagerFightMode.h"
#include "services/AdsController.h"
#include "services/AnalyticsLogEvent.h"
#include "services/GameRemoteConfig.h"
#include "services/NotificationController.h"

namespace {

// The overlay wakes first: it picks the language and starts the switch to the home screen.
void CreateLoadingOverlay() {
    engine::GameObject* object = engine::GameObject::Create("LoadingScene");
    object->AddComponent<engine::CanvasGroup>();
    auto* overlay = object->AddComponent<LoadingScene>();
    engine::GameObject* tip = engine::GameObject::Create("Tip", object->transform);
    overlay->txtTip = tip->AddComponent<engine::Text>();
    overlay->lcTip = tip->AddComponent<engine::Localize>();
    engine::GameObject* progress = engine::GameObject::Create("Progress", object->transform);
    overlay->sliderProgress = progress->AddComponent<engine::Image>();
}

}  // namespace

void RegisterBootScene() {
    engine::SceneManager::Register("Boot", [] {
        CreateLoadingOverlay();

        // The reminders wake before the hub: on the very first start the hub's first-run
        // clear then takes their keys with it, and the next start schedules them afresh.
        auto* reminders = engine::GameObject::Create("Notifications")->AddComponent<NotificationController>();
        reminders->notificationData = HubAsset::Load<NotificationData>("data/NotificationData");

        engine::GameObject* hub = engine::GameObject::Create("ObjectPooling");
        hub->AddComponent<ObjectPooling>();
        hub->AddComponent<GameRemoteConfig>();
        hub->AddComponent<AnalyticsLogEvent>();
        hub->AddComponent<ManagerFightMode>();
        // The settings choose how the ads stand-in answers (by default every video is
        // watched to its end), before the controller starts the ads service.
        engine::ApplyLocalAdsSettings();
        AdsController::AddTo(hub);
        // The store client sets the store up once for the run and grants what it delivers,
        // a purchase left pending at the last stop included.
        hub->AddComponent<IAPManager>();

        SoundManager::Create();
        // Set from the home screen and read in the fight, so it lives on every scene.
        engine::GameObject::Create("PowerBoost")->AddComponent<PowerBoostController>();
        engine::GameObject::Create("BootSaves")->AddComponent<BootSaves>();
    });
}
