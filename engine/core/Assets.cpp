/*
 * Builds game objects from registered templates and reads text files from the asset folder. A
 * template is a builder function under a key: Instantiate finds it, creates a root object and lets
 * the builder fill it. The asynchronous calls do the same work inside a task passed to
 * CompleteLater, which runs it at once or some frames later, so keys are looked up when the task
 * runs and not when the call is made. Templates, the failure test, the delay and the folder all
 * live in one static state.
 */
#include "engine/core/Assets.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/World.h"

namespace engine {
namespace {

struct Template {
    Assets::Builder builder;
    bool active = true;
};

struct AssetState {
    std::map<std::string, Template> templates;
    Assets::FailureTest failureTest;
    int asyncFrames = 1;
    std::string root;
};

AssetState& S() {
    static AssetState state;
    return state;
}

std::string DefaultRoot() {
    // A variable that is set but empty counts as not set. Next comes the source folder, if it was
    // compiled in, and last a folder relative to the working directory.
    if (const char* env = std::getenv("GAME_ASSETS_DIR"); env && *env) return env;
#ifdef GAME_SOURCE_DIR
    return std::string(GAME_SOURCE_DIR) + "/assets";
#else
    return "assets";
#endif
}

// Resource paths come from the game's code; still, nothing may leave the asset folder.
bool IsSafeRelative(const std::filesystem::path& path) {
    if (path.empty() || path.is_absolute()) return false;
    for (const auto& part : path) {
        // Any ".." is refused, even in "a/../b", which would end up inside the folder again.
        if (part == "..") return false;
    }
    return true;
}

// In one read, of the size the file has when it is opened.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    // The file was opened at its end, so the position is its size.
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    std::string text(static_cast<size_t>(size), '\0');
    in.seekg(0);
    in.read(text.data(), size);
    // If the file shrank after it was opened, the read comes up short and the text is cut to what
    // arrived. A short read sets eof and fail but not bad, so it still counts as success.
    text.resize(static_cast<size_t>(in.gcount()));
    if (in.bad()) return std::nullopt;
    return text;
}

// An instance is named after the last part of its key ("Player/12" gives "12"), since
// Find reads a slash as a path.
std::string InstanceName(const std::string& key) {
    const size_t slash = key.rfind('/');
    return slash == std::string::npos ? key : key.substr(slash + 1);
}

// Null, with a logged error, for an unknown key or one made to fail; what names the caller.
const Template* FindTemplate(const std::string& key, const char* what) {
    // Asked before the lookup, so a test can fail a key whether or not it is registered.
    if (S().failureTest && S().failureTest(key)) {
        Log::Error(std::string(what) + ": the template \"" + key + "\" is made to fail");
        return nullptr;
    }
    auto it = S().templates.find(key);
    if (it == S().templates.end()) {
        Log::Error(std::string(what) + ": no template \"" + key + "\"");
        return nullptr;
    }
    // Points into the map, whose entries stay in place when others are added. A builder may
    // therefore register or instantiate other templates while it runs, but must not replace its
    // own or forget them all.
    return &it->second;
}

GameObject* Build(const std::string& key, const Template& t, Transform* parent,
                  const std::function<void(GameObject&)>& place) {
    // Stays open until the return, so building, placing and switching off all happen within one
    // scope.
    World::ConstructionScope scope;
    GameObject* root = GameObject::Create(InstanceName(key), parent);
    t.builder(*root);
    // Runs after the builder, so the caller's position and rotation win over what the builder set
    // on the root.
    place(*root);
    if (!t.active) root->SetActive(false);
    return root;
}

}  // namespace

void Assets::RegisterTemplate(const std::string& key, Builder builder, bool active) {
    S().templates[key] = Template{std::move(builder), active};
}

bool Assets::HasTemplate(const std::string& key) { return S().templates.count(key) > 0; }

void Assets::SetFailureTest(FailureTest test) { S().failureTest = std::move(test); }

GameObject* Assets::Instantiate(const std::string& key, Transform* parent) {
    const Template* t = FindTemplate(key, "Instantiate");
    return t ? Build(key, *t, parent, [](GameObject&) {}) : nullptr;
}

GameObject* Assets::Instantiate(const std::string& key, Vector3 position, Quaternion rotation, Transform* parent) {
    const Template* t = FindTemplate(key, "Instantiate");
    if (!t) return nullptr;
    return Build(key, *t, parent, [position, rotation](GameObject& root) {
        root.transform->SetPosition(position);
        root.transform->SetRotation(rotation);
    });
}

void Assets::CompleteLater(MainThread::Task completion) {
    // With 0 frames the task runs inside this call, so the operation a caller gets back is already
    // finished.
    if (S().asyncFrames == 0) {
        completion();
    } else {
        MainThread::CallAfterFrames(S().asyncFrames, std::move(completion));
    }
}

std::shared_ptr<AsyncResult<GameObject*>> Assets::InstantiateAsync(const std::string& key, Transform* parent) {
    auto operation = std::make_shared<AsyncResult<GameObject*>>();
    Ref<Transform> parentRef(parent);
    // An empty parentRef could mean that no parent was given or that it has since been destroyed;
    // this flag tells the two apart, so only a lost parent is warned about.
    const bool hadParent = parent != nullptr;
    CompleteLater([operation, key, parentRef, hadParent] {
        if (hadParent && !parentRef) {
            Log::Warning("InstantiateAsync: the parent of \"" + key +
                         "\" is gone; the instance goes to the scene root");
        }
        // The result is stored before Finish, so that it is there for whoever reacts to the
        // completion.
        operation->result = Instantiate(key, parentRef.get());
        operation->Finish(operation->result != nullptr);
    });
    return operation;
}

// Negative counts become 0, which means completing at once.
void Assets::SetAsyncFrames(int frames) { S().asyncFrames = frames < 0 ? 0 : frames; }
int Assets::asyncFrames() { return S().asyncFrames; }

std::optional<std::string> Assets::LoadText(const std::string& path) {
    const std::filesystem::path relative(path);
    if (!IsSafeRelative(relative)) {
        Log::Error("LoadText: refused resource path \"" + path + "\"");
        return std::nullopt;
    }
    const std::filesystem::path base = std::filesystem::path(Root()) / relative;
    for (const char* extension : {"", ".json", ".txt"}) {
        std::filesystem::path candidate = base;
        // The extension is added, not swapped: "level.1" is tried as "level.1", "level.1.json" and
        // "level.1.txt", in that order. A file that exists but cannot be read is passed over for
        // the next candidate.
        candidate += extension;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(candidate, ec)) continue;
        if (auto text = ReadFile(candidate)) return text;
    }
    Log::Error("LoadText: no text resource \"" + path + "\" in " + Root());
    return std::nullopt;
}

void Assets::SetRoot(const std::string& folder) { S().root = folder; }

// Worked out on each call, so an empty root, as after Reset, falls back to the default folder.
std::string Assets::Root() { return S().root.empty() ? DefaultRoot() : S().root; }

void Assets::Reset() {
    // Templates and the failure test outlast a reset; ForgetTemplates drops the former and
    // SetFailureTest replaces the latter.
    S().asyncFrames = 1;
    S().root.clear();
}

void Assets::ForgetTemplates() { S().templates.clear(); }

std::shared_ptr<AsyncOperation> AssetReference::LoadAssetAsync() {
    auto operation = MakePooledShared<AsyncOperation>();
    // Captured as movable copies, so that the call sits inside the queue's own room.
    Assets::CompleteLater([operation, key = key_, loaded = loaded_] {
        // Loading builds nothing: it succeeds if the template can be found at that moment. A
        // failure does not take back the flag set by an earlier success.
        const bool ok = FindTemplate(key, "LoadAssetAsync") != nullptr;
        if (ok) *loaded = true;
        operation->Finish(ok);
    });
    return operation;
}

GameObject* AssetReference::Instantiate(Transform* parent) const { return Assets::Instantiate(key_, parent); }

std::shared_ptr<AsyncResult<GameObject*>> AssetReference::InstantiateAsync(Transform* parent) const {
    return Assets::InstantiateAsync(key_, parent);
}

}  // namespace engine
