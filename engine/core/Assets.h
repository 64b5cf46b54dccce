#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/BlockPool.h"
#include "engine/core/MainThread.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

namespace engine {

class GameObject;
class Transform;

// Templates ("Player/12") and text resources. A template is a builder that fills a
// new root object; an inactive template gives inactive instances whose components
// wake only when the instance is first activated.
class Assets {
public:
    using Builder = std::function<void(GameObject& root)>;

    // Tells whether a template is made to fail, for trying the game's answer to one that
    // cannot be built; the settings install one that reads "failTemplates".
    using FailureTest = std::function<bool(const std::string& key)>;

    static void RegisterTemplate(const std::string& key, Builder builder, bool active = true);
    static bool HasTemplate(const std::string& key);
    // A template the test names fails every load and instantiation, with a logged error, as
    // a missing one does. It stays installed across Reset.
    static void SetFailureTest(FailureTest test);

    // Null, with a logged error, for an unknown key or one made to fail.
    static GameObject* Instantiate(const std::string& key, Transform* parent = nullptr);
    static GameObject* Instantiate(const std::string& key, Vector3 position, Quaternion rotation,
                                   Transform* parent = nullptr);
    // Completes after the asynchronous frames (see SetAsyncFrames) at the end of a frame;
    // an unknown key, or one made to fail, ends failed with a null result.
    static std::shared_ptr<AsyncResult<GameObject*>> InstantiateAsync(const std::string& key,
                                                                      Transform* parent = nullptr);

    // Frames an asynchronous operation takes; 0 completes it within the call.
    static void SetAsyncFrames(int frames);
    static int asyncFrames();

    // A text from the asset folder by path, tried as given and with ".json" and ".txt".
    static std::optional<std::string> LoadText(const std::string& path);
    static void SetRoot(const std::string& folder);
    static std::string Root();

    // Runs a completion after the asynchronous frames (or at once for 0).
    static void CompleteLater(MainThread::Task completion);

    static void Reset();            // asynchronous frames back to 1, the default asset folder
    static void ForgetTemplates();  // for tests that register their own
};

// A template held by reference: loaded asynchronously, instantiated, released.
class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string key) : key_(std::move(key)) {}

    const std::string& key() const { return key_; }
    bool RuntimeKeyIsValid() const { return !key_.empty() && Assets::HasTemplate(key_); }
    bool IsLoaded() const { return *loaded_; }

    std::shared_ptr<AsyncOperation> LoadAssetAsync();
    void ReleaseAsset() { *loaded_ = false; }
    GameObject* Instantiate(Transform* parent = nullptr) const;
    std::shared_ptr<AsyncResult<GameObject*>> InstantiateAsync(Transform* parent = nullptr) const;

private:
    std::string key_;
    std::shared_ptr<bool> loaded_ = MakePooledShared<bool>(false);  // shared by copies
};

}  // namespace engine
