/*
 * Swaps the active scene for what a registered builder creates. Requests join a queue held in one
 * static state object; Update advances the front load, and once its frames are spent and
 * activation is allowed, Activate tears down the old scene through World and runs the builder. A
 * load whose activation is held therefore keeps those behind it waiting. The AsyncOperation handed
 * to the caller is shared with the queue and carries progress and outcome back.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <deque>
#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

struct Load {
    std::string name;
    std::shared_ptr<AsyncOperation> operation;
    int framesLoaded = 0;
};

struct Scenes {
    std::map<std::string, SceneManager::Builder> builders;
    std::string first;
    std::string active;
    std::deque<Load> loads;
    std::vector<std::shared_ptr<AsyncOperation>> unloads;
    int unloadRequests = 0;
    int loadFrames = 2;
    // World starts on scene 1, so loaded scenes are numbered from 2. Reset leaves this counter
    // alone, so later loads get fresh handles.
    int nextHandle = 2;
};

Scenes& S() {
    static Scenes scenes;
    return scenes;
}

void Activate(Load& load) {
    auto& s = S();
    const int previous = World::activeScene();
    // The old scene goes while its handle is still the active one: objects its callbacks create
    // are tagged with it and fall to the next teardown pass.
    World::DestroySceneNow(previous);
    const int handle = s.nextHandle++;
    World::SetActiveScene(handle);
    s.active = load.name;
    {
        // Waking waits until the builder returns and this scope closes, so objects wake in a
        // complete scene and before the operation finishes.
        World::ConstructionScope scope;
        s.builders[load.name]();
    }
    Log::Info("scene \"" + load.name + "\" active");
    load.operation->Finish(true);
}

}  // namespace

void SceneManager::Register(const std::string& name, Builder builder) {
    auto& s = S();
    if (s.builders.empty() || s.first.empty()) s.first = name;
    s.builders[name] = std::move(builder);
}

bool SceneManager::Has(const std::string& name) { return S().builders.count(name) > 0; }
const std::string& SceneManager::FirstRegistered() { return S().first; }

void SceneManager::LoadScene(const std::string& name) {
    auto operation = LoadSceneAsync(name);
    // A plain load skips the progress frames.
    if (!S().loads.empty() && S().loads.back().operation == operation) S().loads.back().framesLoaded = S().loadFrames;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto& s = S();
    auto operation = std::make_shared<AsyncOperation>();
    if (!s.builders.count(name)) {
        Log::Error("LoadScene: no scene named \"" + name + "\"");
        operation->Finish(false);
        return operation;
    }
    s.loads.push_back({name, operation, 0});
    return operation;
}

const std::string& SceneManager::GetActiveSceneName() { return S().active; }

void SceneManager::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    World::MoveToScene(*object, World::kPersistentScene);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadUnusedAssets() {
    auto& s = S();
    ++s.unloadRequests;
    auto operation = std::make_shared<AsyncOperation>();
    s.unloads.push_back(operation);
    return operation;
}

int SceneManager::unloadUnusedAssetsRequests() { return S().unloadRequests; }

void SceneManager::SetLoadFrames(int frames) { S().loadFrames = std::max(0, frames); }

void SceneManager::Update() {
    auto& s = S();
    for (auto& unload : s.unloads) unload->Finish(true);
    s.unloads.clear();
    // One load at a time, in the order they were asked for.
    if (s.loads.empty()) return;
    Load& load = s.loads.front();
    if (load.framesLoaded < s.loadFrames) ++load.framesLoaded;
    // With 2 load frames the first Update reports 0.45 and the second 0.9, activating then if
    // allowed.
    const float fraction = s.loadFrames == 0 ? 1.0f : static_cast<float>(load.framesLoaded) / s.loadFrames;
    load.operation->SetProgress(0.9f * fraction);
    if (load.framesLoaded < s.loadFrames || !load.operation->allowSceneActivation) return;
    // The load leaves the queue before its builder runs: the pop ends the reference, and the
    // builder may queue loads of its own.
    Load current = std::move(load);
    s.loads.pop_front();
    Activate(current);
}

void SceneManager::Reset() {
    auto& s = S();
    s.loads.clear();
    s.unloads.clear();
    s.active.clear();
    s.unloadRequests = 0;
    s.loadFrames = 2;
}

void SceneManager::ForgetScenes() {
    Reset();
    S().builders.clear();
    S().first.clear();
}

}  // namespace engine
