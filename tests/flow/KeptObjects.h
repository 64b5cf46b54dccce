#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/ObjectPooling.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "flow/SoundManager.h"
#include "flow/loading/ManagerFightMode.h"
#include "services/AdsController.h"
#include "tests/support/EngineHarness.h"

namespace flowtest {

// The objects a run keeps across scene switches, made in a "Boot" scene as the game makes
// them: the data hub (loaded from the store), the match-kind holder, the ads controller and
// the sound manager. `more` adds a fixture's own components to the kept object.
struct KeptObjects {
    ObjectPooling* hub = nullptr;
    ManagerFightMode* match = nullptr;
    AdsController* ads = nullptr;
    SoundManager* sound = nullptr;
};

inline KeptObjects BuildKeptObjects(enginetest::EngineHarness& harness, int soundSources,
                                    const std::function<void(engine::GameObject*)>& more = {},
                                    const std::string& name = "Kept") {
    // The scene manager keeps the builder: it holds what it needs by value.
    auto objects = std::make_shared<KeptObjects>();
    harness.BuildScene("Boot", [objects, soundSources, more, name] {
        engine::GameObject* kept = engine::GameObject::Create(name);
        objects->hub = kept->AddComponent<ObjectPooling>();
        objects->match = kept->AddComponent<ManagerFightMode>();
        objects->ads = AdsController::AddTo(kept);
        if (more) more(kept);
        engine::SceneManager::DontDestroyOnLoad(kept);
        objects->sound = SoundManager::Create(soundSources);
        engine::SceneManager::DontDestroyOnLoad(objects->sound->gameObject);
    });
    return *objects;
}

}  // namespace flowtest
