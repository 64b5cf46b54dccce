#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/ResetHooks.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
std::vector<AudioSource::Played>& HistoryList() {
    static std::vector<AudioSource::Played> history;
    return history;
}
}  // namespace

ENGINE_RESET_HOOK(AudioSource, [] { AudioSource::ClearHistory(); });

void AudioSource::Awake() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Begin(AudioClip* what, float vol, bool looping) {
    looping_ = looping;
    endsAt_ = MicrosAfter(Time::unscaledMicros(), what->length);
    HistoryList().push_back({gameObject->name, what->name, vol, looping, Time::frameCount()});
}

void AudioSource::Play() {
    if (!clip || !gameObject->activeInHierarchy()) return;
    Begin(clip, volume, loop);
}

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
    if (!oneShot || !gameObject->activeInHierarchy()) return;
    const bool wasLooping = isPlaying() && looping_;
    const int64_t end = MicrosAfter(Time::unscaledMicros(), oneShot->length);
    HistoryList().push_back({gameObject->name, oneShot->name, volume * volumeScale, false, Time::frameCount()});
    if (!wasLooping && end > endsAt_) endsAt_ = end;
}

void AudioSource::Stop() {
    endsAt_ = 0;
    looping_ = false;
}

bool AudioSource::isPlaying() const {
    if (endsAt_ == 0) return false;
    return looping_ || Time::unscaledMicros() < endsAt_;
}

const std::vector<AudioSource::Played>& AudioSource::History() { return HistoryList(); }
void AudioSource::ClearHistory() { HistoryList().clear(); }

}  // namespace engine
