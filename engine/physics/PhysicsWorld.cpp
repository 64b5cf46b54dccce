#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <array>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/ResetHooks.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

constexpr Vector2 kDefaultGravity{0, -9.81f};

struct WorldState {
    uint64_t nextCreationOrder = 1;
    uint64_t steps = 0;
    std::vector<Collider2D*> colliders;  // creation order
    std::vector<Rigidbody2D*> bodies;    // creation order
    Vector2 gravity = kDefaultGravity;
    std::array<uint32_t, LayerMask::kLayers> ignored{};  // bit b of row a: layers a and b never meet
    // The step's buffers, kept across steps.
    std::vector<Rigidbody2D*> moving;
    std::vector<Rigidbody2D*> taking;
    std::vector<ColliderState> states;
    std::vector<const ColliderState*> solids;  // what stops dynamic bodies, in creation order
};

WorldState& S() {
    static WorldState state;
    return state;
}

template <class T>
void InsertInOrder(std::vector<T*>& list, T& item) {
    auto at = std::lower_bound(list.begin(), list.end(), &item,
                               [](const T* x, const T* y) { return x->creationOrder() < y->creationOrder(); });
    if (at == list.end() || *at != &item) list.insert(at, &item);
}

template <class T>
void Erase(std::vector<T*>& list, T& item) {
    list.erase(std::remove(list.begin(), list.end(), &item), list.end());
}

// Destroy is carried out at the end of the frame; from the call on, the object is out
// of the physics.
bool Doomed(const Component& component) {
    if (component.IsDestroyPending()) return true;
    for (const Transform* t = component.transform; t; t = t->parent()) {
        if (t->gameObject->IsDestroyPending()) return true;
    }
    return false;
}

bool ValidLayer(int layer) { return layer >= 0 && layer < LayerMask::kLayers; }

}  // namespace

ENGINE_RESET_HOOK(PhysicsWorld, [] { PhysicsWorld::Reset(); });

uint64_t PhysicsWorld::NextCreationOrder() { return S().nextCreationOrder++; }

void PhysicsWorld::Join() {
    // Engine hooks outlive Engine::Reset, so joining once per process is enough.
    static bool joined = false;
    if (joined) return;
    joined = true;
    Engine::SetHook(Engine::Phase::Physics, "physics2d", [] { Step(); });
}

// A step's working lists hold as many entries as the world has members, so that a step
// in which more of them take part than ever before allocates nothing: they grow when a
// member is added instead.
void PhysicsWorld::Add(Collider2D& collider) {
    Join();
    auto& s = S();
    InsertInOrder(s.colliders, collider);
    s.states.reserve(s.colliders.size());
    s.solids.reserve(s.colliders.size());
}

void PhysicsWorld::Remove(Collider2D& collider) {
    Erase(S().colliders, collider);
    ContactTracker::Forget(collider);
}

void PhysicsWorld::Add(Rigidbody2D& body) {
    Join();
    auto& s = S();
    InsertInOrder(s.bodies, body);
    s.moving.reserve(s.bodies.size());
    s.taking.reserve(s.bodies.size());
}

void PhysicsWorld::Remove(Rigidbody2D& body) { Erase(S().bodies, body); }

void PhysicsWorld::ForgetContacts(const Collider2D& collider) { ContactTracker::Forget(collider); }

const std::vector<Collider2D*>& PhysicsWorld::Colliders() { return S().colliders; }

bool PhysicsWorld::Participates(const Collider2D& collider) {
    if (!collider.IsAlive() || !collider.isActiveAndEnabled() || Doomed(collider)) return false;
    const Rigidbody2D* body = collider.attachedRigidbody();
    return !body || body->simulated;
}

bool PhysicsWorld::Participates(const Rigidbody2D& body) {
    return body.simulated && body.gameObject->activeInHierarchy() && !Doomed(body);
}

Vector2 PhysicsWorld::Gravity() { return S().gravity; }
void PhysicsWorld::SetGravity(Vector2 gravity) { S().gravity = gravity; }

bool PhysicsWorld::LayersCollide(int a, int b) {
    if (!ValidLayer(a) || !ValidLayer(b)) return true;
    return ((S().ignored[a] >> b) & 1u) == 0;
}

void PhysicsWorld::SetLayersIgnored(int a, int b, bool ignore) {
    auto& rows = S().ignored;
    if (ignore) {
        rows[a] |= 1u << b;
        rows[b] |= 1u << a;
    } else {
        rows[a] &= ~(1u << b);
        rows[b] &= ~(1u << a);
    }
}

void PhysicsWorld::Integrate(Rigidbody2D& body, float dt) {
    const bool freezeX = HasConstraint(body.constraints, RigidbodyConstraints2D::FreezePositionX);
    const bool freezeY = HasConstraint(body.constraints, RigidbodyConstraints2D::FreezePositionY);
    const auto target = body.moveTarget_;
    body.moveTarget_.reset();
    if (body.bodyType == RigidbodyType2D::Static) {
        body.stepVelocity_ = Vector2::zero();
        return;
    }
    Vector2 v = body.velocity;
    if (body.bodyType == RigidbodyType2D::Dynamic) v += S().gravity * (body.gravityScale * dt);
    if (freezeX) v.x = 0;
    if (freezeY) v.y = 0;
    body.velocity = v;
    body.stepVelocity_ = v;

    Vector3 p = body.transform->position();
    if (target) {
        if (!freezeX) p.x = target->x;
        if (!freezeY) p.y = target->y;
    } else {
        p.x += v.x * dt;
        p.y += v.y * dt;
    }
    body.transform->SetPosition(p);
}

// Pushes the body out of each solid collider it overlaps, along the axis of least
// overlap of their bounds, and takes away the velocity that pointed into it. Enough for
// a fighter landing on the floor; dynamic bodies do not push each other.
void PhysicsWorld::Resolve(Rigidbody2D& body, const std::vector<ColliderState>& states,
                           const std::vector<const ColliderState*>& solids) {
    const bool freezeX = HasConstraint(body.constraints, RigidbodyConstraints2D::FreezePositionX);
    const bool freezeY = HasConstraint(body.constraints, RigidbodyConstraints2D::FreezePositionY);
    for (const ColliderState& own : states) {
        if (own.body != &body || own.trigger) continue;
        for (const ColliderState* solidState : solids) {
            const ColliderState& solid = *solidState;
            if (!LayersCollide(own.layer, solid.layer)) continue;
            // The shape as the last push left it.
            const Collider2D::Placement& placed = own.collider->Placed();
            const Vector2 lo = placed.min;
            const Vector2 hi = placed.max;
            const float down = hi.y - solid.min.y;  // push down by this much to leave
            const float up = solid.max.y - lo.y;    // or up by this much
            const float left = hi.x - solid.min.x;
            const float right = solid.max.x - lo.x;
            const float alongY = std::min(down, up);
            const float alongX = std::min(left, right);
            // Bounds that do not overlap leave nothing to push, whatever the shapes.
            if (alongX <= 0 || alongY <= 0) continue;
            if (Shape2D::Gap(placed.shape, solid.shape) > 0) continue;
            Vector3 p = body.transform->position();
            if (alongY <= alongX) {
                if (freezeY) continue;
                const float push = up <= down ? up : -down;
                p.y += push;
                if (push * body.velocity.y < 0) body.velocity.y = 0;
            } else {
                if (freezeX) continue;
                const float push = right <= left ? right : -left;
                p.x += push;
                if (push * body.velocity.x < 0) body.velocity.x = 0;
            }
            body.transform->SetPosition(p);
        }
    }
}

// Every part given, so that nothing is first cleared and then written again.
ColliderState PhysicsWorld::Capture(Collider2D& collider) {
    Rigidbody2D* body = collider.attachedRigidbody();
    const Collider2D::Placement& placed = collider.Placed();
    const bool moves = body && body->bodyType != RigidbodyType2D::Static;
    return {&collider,
            body,
            collider.gameObject->layer,
            collider.isTrigger,
            placed.shape,
            placed.min,
            placed.max,
            moves ? body->stepVelocity_ : Vector2::zero(),
            Vector2::zero(),
            false};
}

void PhysicsWorld::CaptureShape(ColliderState& state) {
    const Collider2D::Placement& placed = state.collider->Placed();
    state.shape = placed.shape;
    state.min = placed.min;
    state.max = placed.max;
}

// The path is the body's, however it moved: by its velocity, by MovePosition, or by code
// or a tween that set its position between two steps.
void PhysicsWorld::CapturePath(ColliderState& state) {
    const Rigidbody2D* body = state.body;
    if (!body) return;
    state.continuous = body->collisionDetectionMode == CollisionDetectionMode2D::Continuous;
    if (body->seenInStep_ != 0 && body->seenInStep_ + 1 == S().steps) {
        state.travel = Vector2(body->transform->position()) - body->seenAt_;
    }
}

void PhysicsWorld::Step() {
    auto& s = S();
    const float dt = Time::fixedDeltaTime();
    ++s.steps;
    auto& moving = s.moving;
    auto& taking = s.taking;
    auto& states = s.states;
    moving.clear();
    taking.clear();
    states.clear();
    for (Rigidbody2D* body : s.bodies) {
        if (!Participates(*body)) continue;
        Integrate(*body, dt);
        taking.push_back(body);
        if (body->bodyType == RigidbodyType2D::Dynamic) moving.push_back(body);
    }
    for (Collider2D* collider : s.colliders) {
        if (Participates(*collider)) states.push_back(Capture(*collider));
    }
    if (!moving.empty()) {
        // Solid colliders without a body or on a body that is not dynamic (so not the
        // moving body's own).
        auto& solids = s.solids;
        solids.clear();
        for (const ColliderState& state : states) {
            if (state.trigger || (state.body && state.body->bodyType == RigidbodyType2D::Dynamic)) continue;
            solids.push_back(&state);
        }
        for (Rigidbody2D* body : moving) Resolve(*body, states, solids);
        for (ColliderState& state : states) {
            if (state.body && state.body->bodyType == RigidbodyType2D::Dynamic) CaptureShape(state);
        }
    }
    for (ColliderState& state : states) CapturePath(state);
    // Recorded before the callbacks, which may destroy bodies: a body a callback moves is
    // swept from here in the next step.
    for (Rigidbody2D* body : taking) {
        body->seenAt_ = body->transform->position();
        body->seenInStep_ = s.steps;
    }
    ContactTracker::Step(states);
}

void PhysicsWorld::Reset() {
    auto& s = S();
    s.nextCreationOrder = 1;
    s.steps = 0;
    s.colliders.clear();
    s.bodies.clear();
    s.moving.clear();
    s.taking.clear();
    s.states.clear();
    s.solids.clear();
    s.gravity = kDefaultGravity;
    s.ignored = {};
    ContactTracker::Reset();
}

}  // namespace engine
