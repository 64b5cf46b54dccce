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

protected:
    ShapeFigures Figures() const override {
        return {offset.x, offset.y, size.x, size.y, static_cast<float>(direction)};
    }
    Unplaced MakeUnplaced() const override;
    Shape2D Place(const Unplaced& unplaced, Vector3 rootPosition) const override;
};

}  // namespace engine
