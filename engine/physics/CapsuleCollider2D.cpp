/*
 * Turns a capsule's local size and offset into a world-space segment with a radius. MakeUnplaced
 * works out all but the root's position; Place adds that and gives Shape2D the segment's two ends.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/WorldPoint.h"

namespace engine {

Collider2D::Unplaced CapsuleCollider2D::MakeUnplaced() const {
    const Vector3 scale = transform->lossyScale();
    const float width = std::abs(size.x * scale.x);
    const float height = std::abs(size.y * scale.y);
    const bool vertical = direction == CapsuleDirection2D::Vertical;
    Unplaced unplaced;
    unplaced.radius = (vertical ? width : height) * 0.5f;
    // Distance from the middle to each cap's centre: a vertical 0.5 by 1 capsule at scale 1 has
    // radius 0.25 and half 0.25. Clamped at 0 when thicker than long.
    unplaced.half = std::max(0.0f, (vertical ? height : width) * 0.5f - unplaced.radius);
    unplaced.points[0] = WorldPointBeforeRootPosition(*transform, Vector3(offset.x, offset.y, 0));
    unplaced.axis = Vector2(Rotate(transform->rotation(), vertical ? Vector3::up() : Vector3::right())).normalized();
    return unplaced;
}

Shape2D CapsuleCollider2D::Place(const Unplaced& unplaced, Vector3 rootPosition) const {
    const Vector2 center = rootPosition + unplaced.points[0];
    return Shape2D::Capsule(center - unplaced.axis * unplaced.half, center + unplaced.axis * unplaced.half,
                            unplaced.radius);
}

}  // namespace engine
