#include "engine/physics/BoxCollider2D.h"

#include "engine/core/Transform.h"
#include "engine/physics/WorldPoint.h"

namespace engine {

// Each corner goes through the whole transform, so rotation, mirroring and a parent's
// scale shape the box exactly.
Collider2D::Unplaced BoxCollider2D::MakeUnplaced() const {
    const Vector2 half = size * 0.5f;
    auto corner = [&](float sx, float sy) { return Vector3(offset.x + sx * half.x, offset.y + sy * half.y, 0); };
    Unplaced unplaced;
    unplaced.points = {corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)};
    ToWorldBeforeRootPosition(*transform, unplaced.points);
    return unplaced;
}

Shape2D BoxCollider2D::Place(const Unplaced& unplaced, Vector3 rootPosition) const {
    const auto& p = unplaced.points;
    return Shape2D::Quad(rootPosition + p[0], rootPosition + p[1], rootPosition + p[2], rootPosition + p[3]);
}

}  // namespace engine
