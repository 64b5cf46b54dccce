#include "engine/physics/Collider2D.h"

#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

Collider2D::Collider2D() : creationOrder_(PhysicsWorld::NextCreationOrder()) { SetReceivesFrames(false); }

Collider2D::~Collider2D() {
    if (registered_) PhysicsWorld::Remove(*this);
}

// The nearest body changes only when a body is made or freed, when one is marked for
// destruction (it is no longer found), or when a transform changes its parent.
Rigidbody2D* Collider2D::attachedRigidbody() const {
    BodyCache& cache = bodyCache_;
    if (!cache.valid || cache.bodiesVersion != Rigidbody2D::bodiesVersion() ||
        cache.parentingVersion != Transform::parentingVersion() || (cache.body && cache.body->IsDestroyPending())) {
        cache.body = gameObject->GetComponentInParent<Rigidbody2D>();
        cache.bodiesVersion = Rigidbody2D::bodiesVersion();
        cache.parentingVersion = Transform::parentingVersion();
        cache.valid = true;
    }
    return cache.body;
}

// Figures are compared bit for bit, so a shape made again is the very shape it replaces.
const Collider2D::Placement& Collider2D::Placed() const {
    ShapeCache& cache = shapeCache_;
    const uint64_t stamp = transform->worldChangeStamp();
    const ShapeFigures figures = Figures();
    if (cache.transformStamp != stamp || std::memcmp(&cache.figures, &figures, sizeof figures) != 0) {
        cache.placed.shape = MakeWorldShape();
        cache.placed.min = cache.placed.shape.Min();
        cache.placed.max = cache.placed.shape.Max();
        cache.figures = figures;
        cache.transformStamp = stamp;
    }
    return cache.placed;
}

Bounds Collider2D::bounds() const {
    const Vector2 lo = Placed().min;
    const Vector2 hi = Placed().max;
    const Vector2 center = (lo + hi) * 0.5f;
    return {{center.x, center.y, transform->position().z}, {hi.x - lo.x, hi.y - lo.y, 0}};
}

void Collider2D::Awake() {
    PhysicsWorld::Add(*this);
    registered_ = true;
}

void Collider2D::OnDisable() { PhysicsWorld::ForgetContacts(*this); }

}  // namespace engine
