#pragma once

#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace engine {

// Which pairs of colliders touch, from one fixed step to the next, and the enter hooks
// of the pairs that begin to touch. Colliders closer than 0.005 units begin to touch;
// a contact lasts until they are 0.01 apart, so a body resting on the floor stays in
// one contact instead of flickering. A pair with a fast body that is apart at the end of
// a step but met during it begins to touch in that step, and is reported once: the next
// step counts it as known, whether they still overlap then or have passed each other.
class ContactTracker {
public:
    // states: the colliders taking part, in creation order.
    static void Step(const std::vector<ColliderState>& states);
    static void Forget(const Collider2D& collider);
    static void Reset();
};

}  // namespace engine
