#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class AudioClip;

// Plays clips once or looping. Headless, a source records what it plays and counts
// the clip's length down in real time to answer isPlaying.
class AudioSource : public Component {
public:
    struct Played {
        std::string source;
        std::string clip;
        float volume;
        bool loop;
        int64_t frame;
    };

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

    // Everything any source played since the last reset, in order.
    static const std::vector<Played>& History();
    static void ClearHistory();

private:
    void Begin(AudioClip* what, float vol, bool looping);
    int64_t endsAt_ = 0;  // unscaled microseconds; 0 while silent
    bool looping_ = false;
};

}  // namespace engine
