#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

// Switches its object off `time` seconds of game time after each showing, which hands a
// pooled copy back to the effect pool; plays its clip when shown. Showing it again restarts
// the wait, switching it off early cancels it. Users that change `time` do so before showing.
class DisableWithTime : public engine::Component {
public:
    float time = 1.0f;
    engine::AudioClip* audioClip = nullptr;
    engine::AudioSource* audioSource = nullptr;  // the one on this object, when there is one

    void Awake() override;
    void OnEnable() override;
    // Restarts the own source on the clip at the volume of the sound preference.
    void PlaySound(engine::AudioClip* clip);

private:
    engine::Routine SwitchOff(float seconds);
};
