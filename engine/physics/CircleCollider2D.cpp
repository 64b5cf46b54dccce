/*
 * Makes the circle in two steps, so that moving only the root reuses the scaled radius and adds
 * the new position.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/WorldPoint.h"

namespace engine {

Collider2D::Unplaced CircleCollider2D::MakeUnplaced() const {
    const Vector3 scale = transform->lossyScale();
    const float grow = std::max(std::abs(scale.x), std::abs(scale.y));
    Unplaced unplaced;
    unplaced.points[0] = WorldPointBeforeRootPosition(*transform, Vector3(offset.x, offset.y, 0));
    // The absolute values keep mirroring from making the radius negative: 0.5 at scale (-2, 1)
    // gives 1.
    unplaced.radius = std::abs(radius) * grow;
    return unplaced;
}

Shape2D CircleCollider2D::Place(const Unplaced& unplaced, Vector3 rootPosition) const {
    return Shape2D::Circle(rootPosition + unplaced.points[0], unplaced.radius);
}

}  // namespace engine
