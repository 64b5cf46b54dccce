#include "engine/audio/AudioSource.h"

#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/ResetHooks.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
struct PlayLog {
    std::deque<AudioSource::Played> recent;
    uint64_t count = 0;
};

PlayLog& Plays() {
    static PlayLog log;
    return log;
}

void Record(AudioSource::Played played) {
    PlayLog& log = Plays();
    if (log.recent.size() == AudioSource::kHistoryKept) log.recent.pop_front();
    log.recent.push_back(std::move(played));
    ++log.count;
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
    Record({gameObject->name, what->name, vol, looping, Time::frameCount()});
}

void AudioSource::Play() {
    if (!clip || !gameObject->activeInHierarchy()) return;
    Begin(clip, volume, loop);
}

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
    if (!oneShot || !gameObject->activeInHierarchy()) return;
    const bool wasLooping = isPlaying() && looping_;
    const int64_t end = MicrosAfter(Time::unscaledMicros(), oneShot->length);
    Record({gameObject->name, oneShot->name, volume * volumeScale, false, Time::frameCount()});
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

const std::deque<AudioSource::Played>& AudioSource::History() { return Plays().recent; }
uint64_t AudioSource::PlayedCount() { return Plays().count; }
void AudioSource::ClearHistory() { Plays() = PlayLog{}; }

}  // namespace engine
