#pragma once

#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"

namespace engine {

// A sound by name and length. Headless, nothing is decoded: a clip is what a source
// plays and for how long.
class AudioClip {
public:
    std::string name;
    float length = 1.0f;

    // The clip of this name; one that was never registered plays for a second.
    static AudioClip* Get(const std::string& name);
    static void Register(const std::string& name, float length);
    static void Reset();
};

// A music clip held by reference and loaded asynchronously.
class AudioClipReference {
public:
    AudioClipReference() = default;
    // The clip it names is made now (not yet loaded), so that loading it during play
    // allocates nothing.
    explicit AudioClipReference(std::string key);

    const std::string& key() const;
    bool IsLoaded() const { return state_ && state_->clip; }
    AudioClip* Asset() const { return state_ ? state_->clip : nullptr; }
    // Completes on a later frame (see Assets::SetAsyncFrames); an empty key fails.
    std::shared_ptr<AsyncOperation> LoadAssetAsync();
    void ReleaseAsset() {
        if (state_) state_->clip = nullptr;
    }

private:
    struct State {
        std::string key;
        AudioClip* clip = nullptr;
    };
    std::shared_ptr<State> state_;  // shared by copies
};

}  // namespace engine
