#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"

namespace engine {

class GameObject;

// Scenes are builders registered by name. A load replaces every object of the active
// scene (objects kept with DontDestroyOnLoad stay) with what the builder creates.
class SceneManager {
public:
    using Builder = std::function<void()>;

    static void Register(const std::string& name, Builder builder);
    static bool Has(const std::string& name);
    static const std::string& FirstRegistered();

    // Loads at the end of the current frame.
    static void LoadScene(const std::string& name);
    // Progress climbs to 0.9 over the load frames and stops there while activation is
    // held; once allowed, the scene activates at the end of a frame. An unknown name
    // is logged and the operation ends failed.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

    static const std::string& GetActiveSceneName();
    static void DontDestroyOnLoad(GameObject* object);

    // Counted only: the engine holds nothing that such a request would free.
    static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();
    static int unloadUnusedAssetsRequests();

    // How many frames a load takes to reach 0.9 (default 2).
    static void SetLoadFrames(int frames);

    static void Update();  // the engine's end-of-frame step
    static void Reset();   // forgets loads in flight; builders stay registered
    static void ForgetScenes();
};

}  // namespace engine
