/*
 * Eases a value towards a target like a critically damped spring, with the caller's velocity as
 * the only state kept between calls. Each step limits the distance, applies the decay, then stops
 * at the target if it was passed. The 2D form runs through the 3D one, so both limit speed by
 * vector length, not per axis.
 */
#include "engine/core/Mathf.h"

namespace engine {

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                        float maxSpeed) {
    // Keeps omega finite: a smoothTime of 0 gives 2 / 0.0001 = 20000.
    smoothTime = std::fmax(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    // With maxSpeed 10 and smoothTime 0.3 the spring feels at most 3 units of distance; an
    // infinite maxSpeed limits nothing.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        // A deltaTime of 0 would make this 0 / 0, a NaN carried into later calls.
        velocity = deltaTime > 0 ? (output - originalTarget) / deltaTime : 0.0f;
    }
    return output;
}

Vector2 Mathf::SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime,
                          float maxSpeed) {
    Vector3 v3(velocity);
    const Vector3 r = SmoothDamp(Vector3(current), Vector3(target), v3, smoothTime, deltaTime, maxSpeed);
    velocity = {v3.x, v3.y};
    return {r.x, r.y};
}

Vector3 Mathf::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                          float maxSpeed) {
    smoothTime = std::fmax(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - target;
    const Vector3 originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    if (change.sqrMagnitude() > maxChange * maxChange) change = change.normalized() * maxChange;
    target = current - change;
    const Vector3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    Vector3 output = target + (change + temp) * decay;
    // Positive once output lies beyond the target: going from 0 to 10 along x, an output of 11
    // gives 10 * 1 and one of 9 gives 10 * -1.
    if (Vector3::Dot(originalTarget - current, output - originalTarget) > 0) {
        output = originalTarget;
        velocity = deltaTime > 0 ? (output - originalTarget) / deltaTime : Vector3{};
    }
    return output;
}

}  // namespace engine
