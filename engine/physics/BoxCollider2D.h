#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Vector2 size = Vector2::one();

    Shape2D WorldShape() const override;
};

}  // namespace engine
