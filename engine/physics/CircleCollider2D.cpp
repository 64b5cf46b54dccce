#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/WorldPoint.h"

namespace engine {

Shape2D CircleCollider2D::MakeWorldShape() const {
    const Vector3 scale = transform->lossyScale();
    const float grow = std::max(std::abs(scale.x), std::abs(scale.y));
    return Shape2D::Circle(WorldPoint(*transform, Vector3(offset.x, offset.y, 0)), std::abs(radius) * grow);
}

}  // namespace engine
