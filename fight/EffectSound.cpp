/*
 * Restarts a source on a clip, using the stored sound setting directly as the volume, 1 if none is
 * stored.
 */
#include "fight/EffectSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/storage/PlayerPrefs.h"

void EffectSound::Play(engine::AudioSource* source, engine::AudioClip* clip, bool loop) {
    if (!source) return;
    source->Stop();
    source->volume = static_cast<float>(engine::PlayerPrefs::GetInt("enableSound", 1));
    source->loop = loop;
    source->clip = clip;
    source->Play();
}
