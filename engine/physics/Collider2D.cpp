#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

Collider2D::Collider2D() : creationOrder_(PhysicsWorld::NextCreationOrder()) { SetReceivesFrames(false); }

Collider2D::~Collider2D() {
    if (registered_) PhysicsWorld::Remove(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return gameObject->GetComponentInParent<Rigidbody2D>(); }

Bounds Collider2D::bounds() const {
    const Shape2D shape = WorldShape();
    const Vector2 lo = shape.Min();
    const Vector2 hi = shape.Max();
    const Vector2 center = (lo + hi) * 0.5f;
    return {{center.x, center.y, transform->position().z}, {hi.x - lo.x, hi.y - lo.y, 0}};
}

void Collider2D::Awake() {
    PhysicsWorld::Add(*this);
    registered_ = true;
}

void Collider2D::OnDisable() { PhysicsWorld::ForgetContacts(*this); }

}  // namespace engine
