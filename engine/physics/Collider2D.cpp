#include "engine/physics/Collider2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/SameBits.h"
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

// Figures, turns and scales are compared bit for bit, so a shape made again, or placed
// again at its root's new position, is the very shape a full remake would give.
const Collider2D::Placement& Collider2D::Placed() const {
    ShapeCache& cache = shapeCache_;
    // The world stamp, split into the latest stamp below the root and the root's own.
    const Transform* root = transform;
    uint64_t below = 0;
    for (; root->parent(); root = root->parent()) below = std::max(below, root->changeStamp());
    const uint64_t stamp = std::max(below, root->changeStamp());
    const ShapeFigures figures = Figures();
    const bool sameFigures = SameBits(cache.figures, figures);
    if (cache.transformStamp == stamp && sameFigures) return cache.placed;
    const Quaternion rootRotation = root->localRotation();
    const Vector3 rootScale = root->localScale();
    if (!sameFigures || cache.root != root || cache.belowRootStamp != below ||
        !SameBits(cache.rootRotation, rootRotation) || !SameBits(cache.rootScale, rootScale)) {
        cache.unplaced = MakeUnplaced();
        cache.figures = figures;
        cache.root = root;
        cache.belowRootStamp = below;
        cache.rootRotation = rootRotation;
        cache.rootScale = rootScale;
    }
    cache.placed.shape = Place(cache.unplaced, root->localPosition());
    cache.placed.min = cache.placed.shape.Min();
    cache.placed.max = cache.placed.shape.Max();
    cache.transformStamp = stamp;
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
