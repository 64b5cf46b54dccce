#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {

// One kind of shake: the offset swings at `frequency` per second with an amplitude per
// axis that fades linearly to nothing over `duration` seconds.
struct ShakePreset {
    Vector2 amplitude{0.2f, 0.2f};
    float frequency = 20.0f;
    float duration = 0.3f;
};

// Named shakes of the camera rig on the same object. Shakes add up; their offset is
// applied on top of the framed (and clamped) view by the MultiTargetCamera.
class CameraShake : public Component {
public:
    CameraShake() { active_.reserve(kShakesAtOnce); }

    // Shakes go on while the time scale is 0 (skill charges pause the game and shake it).
    bool ignoreTimeScale = true;

    // Registering a name again replaces its preset; an unusable preset is refused with a
    // logged error.
    void RegisterPreset(const std::string& name, ShakePreset preset);
    // An unknown name logs an error and shakes nothing.
    void Shake(const std::string& presetName);
    // Ends every shake and puts the camera back on its unshaken view at once.
    void StopAllShakes();
    bool isShaking() const { return !active_.empty(); }

    Vector2 Offset() const;

    void OnEnable() override;
    void Update() override;

private:
    struct ActiveShake {
        ShakePreset preset;
        int64_t elapsed = 0;  // microseconds
        float phaseX = 0;
        float phaseY = 0;
    };
    int64_t Now() const;

    // Room kept for shakes running at once, so a hit's shake does not allocate.
    static constexpr size_t kShakesAtOnce = 16;
    std::map<std::string, ShakePreset> presets_;
    std::vector<ActiveShake> active_;
    int64_t lastSample_ = 0;
};

}  // namespace engine
