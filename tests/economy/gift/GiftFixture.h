#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/sdk/LocalRemoteConfigService.h"
#include "engine/sdk/Services.h"
#include "services/GameRemoteConfig.h"
#include "tests/economy/EconomyFixture.h"

namespace gifttest {

// The economy's home scene with remote configuration running as the game runs it: the
// service's server publishes the values a test serves, and the component fetches, activates
// and applies them.
class GiftTest : public economytest::EconomyTest {
protected:
    GameRemoteConfig* remote = nullptr;

    GiftTest() { engine::Services::LocalRemoteConfig().SetContinuationMode(engine::ContinuationMode::MainThread); }

    // The server's values, applied by the component's first fetch (or by the next one).
    void Serve(const std::map<std::string, engine::ConfigValue>& values) {
        engine::Services::LocalRemoteConfig().SetServerValues(values);
        if (!remote) {
            engine::GameObject* object = engine::GameObject::Create("RemoteConfig");
            remote = object->AddComponent<GameRemoteConfig>();
            engine::SceneManager::DontDestroyOnLoad(object);
        } else {
            remote->FetchDataAsync();
        }
    }

    // Serves the values and steps until the component has applied what the test waits for.
    void ServeUntil(const std::map<std::string, engine::ConfigValue>& values, const std::function<bool()>& applied) {
        Serve(values);
        ASSERT_TRUE(harness.StepUntil([&applied] { return ObjectPooling::isLoadedRemoteConfig && applied(); }, 900));
    }
};

}  // namespace gifttest
