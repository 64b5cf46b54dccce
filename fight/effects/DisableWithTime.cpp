/*
 * Starts a timer, and a sound if there is one, each time the object is shown, and deactivates the
 * object when the timer runs out.
 */
#include "fight/effects/DisableWithTime.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "fight/EffectSound.h"

void DisableWithTime::Awake() { audioSource = GetComponent<engine::AudioSource>(); }

void DisableWithTime::OnEnable() {
    if (audioSource && audioClip) PlaySound(audioClip);
    // A negative time counts as 0.
    StartCoroutine(SwitchOff(std::max(time, 0.0f)));
}

void DisableWithTime::PlaySound(engine::AudioClip* clip) {
    // Passes on the source's own loop setting.
    if (audioSource) EffectSound::Play(audioSource, clip, audioSource->loop);
}

engine::Routine DisableWithTime::SwitchOff(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    gameObject->SetActive(false);
}
