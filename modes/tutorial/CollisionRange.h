#pragma once

#include "engine/core/Component.h"

// The range marker of the tutorial's movement step: the player's fighter walking into it
// completes the step, and the marker goes away. A fighter's several colliders may all
// enter in one physics step; the step, once completed, ignores the later calls.
class CollisionRange : public engine::Component {
public:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};
