#pragma once

namespace engine {

// The curves camera moves are eased with.
enum class CameraEase {
    Linear,
    EaseInQuad,
    EaseOutQuad,
    EaseInOutQuad,
    EaseInCubic,
    EaseOutCubic,
    EaseInOutCubic,
    EaseInSine,
    EaseOutSine,
    EaseInOutSine,
};

class CameraEasing {
public:
    // Maps progress t (clamped to 0..1) along the curve; 0 gives 0 and 1 gives 1.
    static float Evaluate(CameraEase ease, float t);
};

}  // namespace engine
