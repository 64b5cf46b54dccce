#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/audio/PlayHistory.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;

// Plays clips once or looping. Headless, a source records what it plays and counts
// the clip's length down in real time to answer isPlaying.
class AudioSource : public Component {
public:
    using Played = PlayedSound;

    AudioClip* clip = nullptr;
    bool loop = false;
    float volume = 1.0f;
    bool playOnAwake = false;

    void Play();
    void PlayOneShot(AudioClip* oneShot, float volumeScale = 1.0f);
    void Stop();
    bool isPlaying() const;

    void Awake() override;
    void OnDisable() override;

    // What the sources played since the last reset, in order: the most recent
    // kHistoryKept plays, so that a long session holds no more than that.
    static constexpr size_t kHistoryKept = 1024;
    static const PlayHistory& History();
    // Every play since the last reset, the ones no longer kept included.
    static uint64_t PlayedCount();
    static void ClearHistory();

private:
    void Begin(AudioClip* what, float vol, bool looping);
    void Record(const AudioClip& what, float vol, bool looping) const;
    int64_t endsAt_ = 0;  // unscaled microseconds; 0 while silent
    bool looping_ = false;
};

}  // namespace engine
