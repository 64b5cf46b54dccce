#include "fight/effects/DisableWithTime.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"

void DisableWithTime::Awake() { audioSource = GetComponent<engine::AudioSource>(); }

void DisableWithTime::OnEnable() {
    if (audioSource && audioClip) PlaySound(audioClip);
    StartCoroutine(SwitchOff(std::max(time, 0.0f)));
}

void DisableWithTime::PlaySound(engine::AudioClip* clip) {
    if (!audioSource) return;
    audioSource->Stop();
    audioSource->volume = static_cast<float>(engine::PlayerPrefs::GetInt("enableSound", 1));
    audioSource->clip = clip;
    audioSource->Play();
}

engine::Routine DisableWithTime::SwitchOff(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    gameObject->SetActive(false);
}
