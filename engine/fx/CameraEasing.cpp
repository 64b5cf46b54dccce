/*
 * Reshapes linear progress into eased progress with one formula per curve; both ends are returned
 * exactly beforehand, so rounding in sine or cosine cannot leave a move short.
 */
#include "engine/fx/CameraEasing.h"

#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {

float CameraEasing::Evaluate(CameraEase ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case CameraEase::Linear:
            return t;
        case CameraEase::EaseInQuad:
            return t * t;
        case CameraEase::EaseOutQuad:
            return 1 - (1 - t) * (1 - t);
        case CameraEase::EaseInOutQuad:
            // The halves meet at t = 0.5: 2 * 0.25 and 1 - 2 * 0.25 both give 0.5.
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case CameraEase::EaseInCubic:
            return t * t * t;
        case CameraEase::EaseOutCubic:
            return 1 - (1 - t) * (1 - t) * (1 - t);
        case CameraEase::EaseInOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
        case CameraEase::EaseInSine:
            return 1 - std::cos(t * Mathf::PI * 0.5f);
        case CameraEase::EaseOutSine:
            return std::sin(t * Mathf::PI * 0.5f);
        case CameraEase::EaseInOutSine:
            return 0.5f * (1 - std::cos(t * Mathf::PI));
    }
    // Reached only by a value outside the enumerators, which then moves linearly.
    return t;
}

}  // namespace engine
