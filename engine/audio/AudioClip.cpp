/*
 * Keeps one AudioClip per name, made the first time the name is asked for, so everyone using a
 * name shares the same object and its length. A reference makes its clip early but shows it
 * through Asset only once a load has completed, and releasing it just clears that pointer.
 */
#include "engine/audio/AudioClip.h"

#include <map>

#include "engine/core/Assets.h"
#include "engine/core/BlockPool.h"
#include "engine/core/InternedText.h"
#include "engine/core/Log.h"
#include "engine/core/ResetHooks.h"

namespace engine {
namespace {
std::map<std::string, std::unique_ptr<AudioClip>>& Clips() {
    static std::map<std::string, std::unique_ptr<AudioClip>> clips;
    return clips;
}
}  // namespace

ENGINE_RESET_HOOK(AudioClip, [] { AudioClip::Reset(); });

AudioClip* AudioClip::Get(const std::string& name) {
    // The lookup inserts a null entry for a new name, which is filled right below.
    auto& clip = Clips()[name];
    if (!clip) {
        clip = std::make_unique<AudioClip>();
        clip->name = name;
        InternText(name);  // for the play history, so that the first play does not allocate
    }
    return clip.get();
}

void AudioClip::Register(const std::string& name, float length) { Get(name)->length = length; }

// Clips stay allocated across resets: sources and references may still point at them.
void AudioClip::Reset() {
    // Registered lengths are lost here, so a clip plays for one second until it is registered
    // again.
    for (auto& [name, clip] : Clips()) clip->length = 1.0f;
}

const std::string& AudioClipReference::key() const {
    static const std::string empty;
    return state_ ? state_->key : empty;
}

AudioClipReference::AudioClipReference(std::string key) : state_(std::make_shared<State>()) {
    state_->key = std::move(key);
    if (!state_->key.empty()) AudioClip::Get(state_->key);
}

std::shared_ptr<AsyncOperation> AudioClipReference::LoadAssetAsync() {
    auto operation = MakePooledShared<AsyncOperation>();
    if (!state_ || state_->key.empty()) {
        Log::Error("AudioClipReference: no key to load");
        Assets::CompleteLater([operation] { operation->Finish(false); });
        return operation;
    }
    // The task holds the shared state, so the load reaches every copy of the reference and
    // completes even if they are all gone by then.
    auto state = state_;
    Assets::CompleteLater([operation, state] {
        // Set before Finish, so that whoever reacts to the completion already finds the clip.
        state->clip = AudioClip::Get(state->key);
        operation->Finish(true);
    });
    return operation;
}

}  // namespace engine
