/*
 * Scalar helpers for interpolation, rounding and wrapping, with the smoothing functions declared
 * at the end. Apart from SmoothDamp, which updates the caller's velocity, they only return a value
 * and store nothing. Several build on Clamp, which lets a NaN through because both of its
 * comparisons fail.
 */
#pragma once

#include <cmath>

#include "engine/core/Vector.h"

namespace engine {

struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    static constexpr float Epsilon = 1.17549435e-38f;

    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // The guard avoids dividing by zero when the ends meet. a may exceed b: InverseLerp(10, 0,
    // 2.5) is -7.5 / -10 = 0.75.
    static float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
    static float MoveTowards(float current, float target, float maxDelta) {
        // Landing exactly on target prevents stepping back and forth across it.
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + (target > current ? maxDelta : -maxDelta);
    }
    static float Sign(float v) { return v >= 0 ? 1.0f : -1.0f; }
    static bool Approximately(float a, float b) {
        // The tolerance grows with the values, about 0.001 at 1000, and almost vanishes near zero,
        // so 0 and 1e-7 count as different.
        return std::fabs(b - a) < std::fmax(1e-6f * std::fmax(std::fabs(a), std::fabs(b)), Epsilon * 8);
    }
    // atan2 in degrees.
    static float Atan2Deg(float y, float x) { return std::atan2(y, x) * Rad2Deg; }
    // Rounds halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
    static float Round(float v) { return std::nearbyint(v); }
    static int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
    static int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
    static int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
    // Using floor wraps negatives upwards: Repeat(-1, 3) is -1 + 3 = 2. The clamp catches rounding
    // that lands just outside the range.
    static float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        // With length 3, t = 4 lies in the falling half of the period of 6 and gives 3 - |4 - 3| =
        // 2.
        return length - std::fabs(t - length);
    }

    // Critically damped smoothing towards target; velocity carries between calls.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                            float maxSpeed = INFINITY);
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime,
                              float maxSpeed = INFINITY);
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                              float maxSpeed = INFINITY);
};

}  // namespace engine
