/*
 * A rectangle collider sized in local units; editing its size or offset changes Figures, which
 * makes the base class rebuild the cached corners.
 */
#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Vector2 size = Vector2::one();

protected:
    ShapeFigures Figures() const override { return {offset.x, offset.y, size.x, size.y, 0}; }
    Unplaced MakeUnplaced() const override;
    Shape2D Place(const Unplaced& unplaced, Vector3 rootPosition) const override;
};

}  // namespace engine
