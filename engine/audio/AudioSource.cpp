/*
 * Models playback as an end time: starting a sound sets endsAt_, and isPlaying compares it with
 * the unscaled clock, so nothing has to run each frame. Play and PlayOneShot also log each sound
 * in one history shared by all sources; both do nothing without a clip or while the object is
 * inactive.
 */
#include "engine/audio/AudioSource.h"

#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/InternedText.h"
#include "engine/core/ResetHooks.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
struct PlayLog {
    PlayHistory recent{AudioSource::kHistoryKept};
    uint64_t count = 0;
};

PlayLog& Plays() {
    static PlayLog log;
    return log;
}
}  // namespace

ENGINE_RESET_HOOK(AudioSource, [] { AudioSource::ClearHistory(); });

void AudioSource::Awake() {
    InternText(gameObject->name);  // for the play history, so that the first play does not allocate
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Begin(AudioClip* what, float vol, bool looping) {
    looping_ = looping;
    endsAt_ = MicrosAfter(Time::unscaledMicros(), what->length);
    Record(*what, vol, looping);
}

void AudioSource::Record(const AudioClip& what, float vol, bool looping) const {
    PlayLog& log = Plays();
    log.recent.Record({RecordedName(InternText(gameObject->name)), RecordedName(InternText(what.name)), vol, looping,
                       Time::frameCount()});
    // Counted apart from the ring: after 1500 plays the history holds the last 1024, while
    // PlayedCount gives 1500.
    ++log.count;
}

void AudioSource::Play() {
    if (!clip || !gameObject->activeInHierarchy()) return;
    Begin(clip, volume, loop);
}

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
    if (!oneShot || !gameObject->activeInHierarchy()) return;
    const bool wasLooping = isPlaying() && looping_;
    const int64_t end = MicrosAfter(Time::unscaledMicros(), oneShot->length);
    Record(*oneShot, volume * volumeScale, false);
    // A one-shot can only lengthen the playing time. If the source is due to end at 2 s, a
    // one-second shot at 0.5 s changes nothing, and one at 1.5 s moves the end to 2.5 s. A loop
    // has no end to move, as it plays until Stop or another Play.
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

const PlayHistory& AudioSource::History() { return Plays().recent; }
uint64_t AudioSource::PlayedCount() { return Plays().count; }
void AudioSource::ClearHistory() {
    Plays().recent.Clear();
    Plays().count = 0;
}

}  // namespace engine
