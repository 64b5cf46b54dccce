#include "engine/physics/CapsuleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/WorldPoint.h"

namespace engine {

Shape2D CapsuleCollider2D::MakeWorldShape() const {
    const Vector3 scale = transform->lossyScale();
    const float width = std::abs(size.x * scale.x);
    const float height = std::abs(size.y * scale.y);
    const bool vertical = direction == CapsuleDirection2D::Vertical;
    const float radius = (vertical ? width : height) * 0.5f;
    const float half = std::max(0.0f, (vertical ? height : width) * 0.5f - radius);
    const Vector2 center = WorldPoint(*transform, Vector3(offset.x, offset.y, 0));
    const Vector2 axis =
        Vector2(Rotate(transform->rotation(), vertical ? Vector3::up() : Vector3::right())).normalized();
    return Shape2D::Capsule(center - axis * half, center + axis * half, radius);
}

}  // namespace engine
