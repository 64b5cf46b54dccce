#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"

namespace engine {

// The transform maths of the colliders' shapes: bit for bit what Transform gives, made
// cheaper for the unturned transforms most colliders sit on.

// Exactly (0, 0, 0, 1): a negative zero part would flip the signs of the zero products.
inline bool IsIdentityRotation(Quaternion q) {
    return std::bit_cast<uint32_t>(q.x) == 0 && std::bit_cast<uint32_t>(q.y) == 0 &&
           std::bit_cast<uint32_t>(q.z) == 0 && q.w == 1.0f;
}

// q * v. For the identity the product's steps with u = (0, 0, 0) and w = 1, t = Cross(u, v)
// * 2 and then v + t * w + Cross(u, t), are worked out without multiplying: a zero times a
// finite b is a zero with b's sign, and those signs still reach the result where v has a
// zero part. An infinite or undefined part of v is left to the full product.
inline Vector3 Rotate(Quaternion q, Vector3 v) {
    if (!IsIdentityRotation(q) || !std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return q * v;
    auto zeroTimes = [](float b) { return std::copysign(0.0f, b); };
    const Vector3 t{zeroTimes(v.z) - zeroTimes(v.y), zeroTimes(v.x) - zeroTimes(v.z), zeroTimes(v.y) - zeroTimes(v.x)};
    const Vector3 crossT{t.z - t.y, t.x - t.z, t.y - t.x};
    return v + t + crossT;
}

// transform.TransformPoint(point) for each of the points, one level of the hierarchy at a
// time for all of them, short of the root's position, which is left to be added; returns
// the root. Points made so stay as they are while the root only moves.
template <size_t N>
inline const Transform& ToWorldBeforeRootPosition(const Transform& transform, std::array<Vector3, N>& points) {
    const Transform* t = &transform;
    for (; t->parent(); t = t->parent()) {
        const Vector3 position = t->localPosition();
        const Quaternion rotation = t->localRotation();
        const Vector3 scale = t->localScale();
        for (Vector3& p : points) p = position + Rotate(rotation, Vector3::Scale(scale, p));
    }
    const Quaternion rotation = t->localRotation();
    const Vector3 scale = t->localScale();
    for (Vector3& p : points) p = Rotate(rotation, Vector3::Scale(scale, p));
    return *t;
}

// transform.TransformPoint(point) for each of the points.
template <size_t N>
inline void ToWorld(const Transform& transform, std::array<Vector3, N>& points) {
    const Vector3 position = ToWorldBeforeRootPosition(transform, points).localPosition();
    for (Vector3& p : points) p = position + p;
}

inline Vector3 WorldPointBeforeRootPosition(const Transform& transform, Vector3 local) {
    std::array<Vector3, 1> point{local};
    ToWorldBeforeRootPosition(transform, point);
    return point[0];
}

inline Vector3 WorldPoint(const Transform& transform, Vector3 local) {
    std::array<Vector3, 1> point{local};
    ToWorld(transform, point);
    return point[0];
}

}  // namespace engine
