#include "engine/physics/BoxCollider2D.h"

#include <array>

#include "engine/core/Transform.h"
#include "engine/physics/WorldPoint.h"

namespace engine {

// Each corner goes through the whole transform, so rotation, mirroring and a parent's
// scale shape the box exactly.
Shape2D BoxCollider2D::MakeWorldShape() const {
    const Vector2 half = size * 0.5f;
    auto corner = [&](float sx, float sy) { return Vector3(offset.x + sx * half.x, offset.y + sy * half.y, 0); };
    std::array<Vector3, 4> corners{corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)};
    ToWorld(*transform, corners);
    return Shape2D::Quad(corners[0], corners[1], corners[2], corners[3]);
}

}  // namespace engine
