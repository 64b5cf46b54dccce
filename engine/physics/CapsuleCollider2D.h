#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

enum class CapsuleDirection2D { Vertical, Horizontal };

// A rectangle of size with fully rounded ends along its direction; a capsule no longer
// than it is thick is a circle as wide as it is thick.
class CapsuleCollider2D : public Collider2D {
public:
    Vector2 size = {0.5f, 1.0f};
    CapsuleDirection2D direction = CapsuleDirection2D::Vertical;

    Shape2D WorldShape() const override;
};

}  // namespace engine
