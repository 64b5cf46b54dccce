#pragma once

#include <gtest/gtest.h>

#include "core/ObjectPooling.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/sdk/Services.h"
#include "services/GameRemoteConfig.h"
#include "tests/support/EngineHarness.h"

namespace storytest {

// The remote values as the game applies them: the service's built-in defaults, fetched and
// activated by the remote-configuration component on a kept object.
inline void ApplyRemoteValues(enginetest::EngineHarness& harness) {
    engine::Services::LocalRemoteConfig().SetTaskDelay({1, 1});
    engine::Services::LocalRemoteConfig().SetFetchDelay({1, 1});
    engine::GameObject* object = engine::GameObject::Create("RemoteConfig");
    engine::SceneManager::DontDestroyOnLoad(object);
    auto* config = object->AddComponent<GameRemoteConfig>();
    ASSERT_TRUE(harness.StepUntil([config] { return config->levelStoryStartShowAds != 0; }, 300));
    ASSERT_NE(ObjectPooling::RemoteConfig.get(), nullptr);
    ASSERT_EQ(ObjectPooling::RemoteConfig->levelStoryStartShowAds, 3);
}

}  // namespace storytest
