#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// Stays round under any scale: the radius grows with the larger of the x and y scales.
class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

protected:
    ShapeFigures Figures() const override { return {offset.x, offset.y, radius, 0, 0}; }
    Unplaced MakeUnplaced() const override;
    Shape2D Place(const Unplaced& unplaced, Vector3 rootPosition) const override;
};

}  // namespace engine
