/*
 * Keeps a list of running shakes and sums them into one offset. Shake copies a named preset into
 * the list, Update ages the entries and drops the finished ones, and Offset computes the sum from
 * their ages without changing anything. When the list empties, the rig on the same object is told
 * to apply its view again, so no leftover offset stays on the camera.
 */
#include "engine/fx/CameraShake.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/fx/MultiTargetCamera.h"

namespace engine {

void CameraShake::RegisterPreset(const std::string& name, ShakePreset preset) {
    // Offset divides by the duration, and a value that is not finite would spread into the camera
    // position.
    const bool usable = preset.duration > 0 && std::isfinite(preset.duration) && std::isfinite(preset.frequency) &&
                        std::isfinite(preset.amplitude.x) && std::isfinite(preset.amplitude.y);
    if (!usable) {
        Log::Error("CameraShake on \"" + gameObject->name + "\": preset \"" + name +
                   "\" needs a finite duration above 0 and finite amplitude and frequency; not registered");
        return;
    }
    // Running shakes hold their own copy, so replacing a preset affects only later Shake calls.
    presets_[name] = preset;
}

int64_t CameraShake::Now() const { return ignoreTimeScale ? Time::unscaledMicros() : Time::scaledMicros(); }

// Time spent disabled is not added to shakes that were still running.
void CameraShake::OnEnable() { lastSample_ = Now(); }

void CameraShake::Shake(const std::string& presetName) {
    auto it = presets_.find(presetName);
    if (it == presets_.end()) {
        Log::Error("CameraShake on \"" + gameObject->name + "\": no preset named \"" + presetName + "\"");
        return;
    }
    // Only done with an empty list: moving the sample while others run would drop time they have
    // not counted yet.
    if (active_.empty()) lastSample_ = Now();
    // Random phases keep stacked shakes from swinging in step; the seeded generator keeps them repeatable.
    active_.push_back({it->second, 0, Random::Range(0.0f, 2 * Mathf::PI), Random::Range(0.0f, 2 * Mathf::PI)});
}

void CameraShake::StopAllShakes() {
    active_.clear();
    if (auto* rig = GetComponent<MultiTargetCamera>()) rig->ApplyView();
}

void CameraShake::Update() {
    const int64_t now = Now();
    const int64_t delta = now - lastSample_;
    lastSample_ = now;
    if (active_.empty()) return;
    for (auto& shake : active_) shake.elapsed += delta;
    std::erase_if(active_, [](const ActiveShake& s) { return s.elapsed >= SecondsToMicros(s.preset.duration); });
    // A camera that is not stepped this frame (fixed timing at time scale 0) still settles.
    if (active_.empty()) {
        if (auto* rig = GetComponent<MultiTargetCamera>()) rig->ApplyView();
    }
}

Vector2 CameraShake::Offset() const {
    Vector2 offset;
    for (const auto& shake : active_) {
        const float duration = shake.preset.duration;
        const float t = static_cast<float>(static_cast<double>(shake.elapsed) / 1e6);
        // Halfway through a 0.3 s shake, t = 0.15 gives a fade of 0.5, so an amplitude of 0.2
        // swings at most 0.1.
        const float fade = 1.0f - Mathf::Clamp01(t / duration);
        const float angle = 2 * Mathf::PI * shake.preset.frequency * t;
        offset.x += shake.preset.amplitude.x * fade * std::sin(angle + shake.phaseX);
        offset.y += shake.preset.amplitude.y * fade * std::sin(angle + shake.phaseY);
    }
    return offset;
}

}  // namespace engine
