#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {
class AudioSource;
}

// Plays one clip, loaded by key, on its own source. Scenes bind Show to an event. The
// sound switch does not apply here: the source keeps its own volume.
class AuidoAdress : public engine::Component {
    ENGINE_METHODS();

public:
    engine::AudioSource* audioSource = nullptr;
    engine::AudioClipReference audioClip;

    // Loads the clip, plays it once loaded and releases the loaded asset.
    void Show();

private:
    void PlayLoaded(engine::AudioClipReference& reference);
};
