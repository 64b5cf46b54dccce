#pragma once

#include "core/ObjectPooling.h"
#include "flow/SoundManager.h"

// Plays one of the sound manager's named effects; silent when no sound manager runs.
inline void PlayHomeSound(engine::AudioClip* SoundManager::*clip) {
    if (SoundManager* sound = ObjectPooling::SoundManager.get()) sound->PlaySoundFX(sound->*clip);
}
