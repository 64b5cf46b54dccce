/*
 * Enters a body in the physics world when it wakes, ordered by construction, and withdraws it on
 * destruction.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

Rigidbody2D::Rigidbody2D() : creationOrder_(PhysicsWorld::NextCreationOrder()) {
    SetReceivesFrames(false);
    ++bodiesVersion_;
}

Rigidbody2D::~Rigidbody2D() {
    ++bodiesVersion_;
    // A body that never woke was never added.
    if (registered_) PhysicsWorld::Remove(*this);
}

void Rigidbody2D::Awake() {
    PhysicsWorld::Add(*this);
    registered_ = true;
}

}  // namespace engine
