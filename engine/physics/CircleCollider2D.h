#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// Stays round under any scale: the radius grows with the larger of the x and y scales.
class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    Shape2D WorldShape() const override;
};

}  // namespace engine
