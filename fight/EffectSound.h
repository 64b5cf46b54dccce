#pragma once

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

// Effects and fighters with an audio source of their own play on it at the volume of the
// sound switch ("enableSound": 1 sounding, 0 silent), read afresh each time.
class EffectSound {
public:
    // Restarts the source on the clip; nothing without a source.
    static void Play(engine::AudioSource* source, engine::AudioClip* clip, bool loop);
};
