#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/Sweep2D.h"

namespace engine {
namespace {

constexpr float kTouchDistance = 0.005f;
constexpr float kKeepDistance = 0.01f;

// Creation orders of the two colliders, the older first.
using PairKey = std::pair<uint64_t, uint64_t>;

struct NewContact {
    Ref<Collider2D> a, b;
    bool trigger;
    Vector2 point;
    Vector2 velocityA, velocityB;
};

// Kept across steps, so that a steady step allocates nothing; room for a fight's worth
// of contacts is made up front, so that a new peak of them does not allocate either.
struct TrackerState {
    TrackerState() {
        contacts.reserve(kContactsKept);
        touching.reserve(kContactsKept);
        fresh.reserve(kFreshKept);
        receivers.reserve(kFreshKept);
    }
    static constexpr size_t kContactsKept = 128;
    static constexpr size_t kFreshKept = 32;
    std::vector<PairKey> contacts;  // sorted
    std::vector<PairKey> touching;  // this step's, built in order
    std::vector<NewContact> fresh;
    // The components a report goes to, taken before any is told; a report made from a
    // callback stacks its own above.
    std::vector<Ref<Component>> receivers;
    // The collisions handed to callbacks, one per depth of nested reports.
    std::vector<std::unique_ptr<Collision2D>> collisions;
    size_t collisionDepth = 0;
};

TrackerState& T() {
    static TrackerState state;
    return state;
}

bool BoxesWithin(Vector2 aMin, Vector2 aMax, Vector2 bMin, Vector2 bMax, float reach) {
    return aMin.x <= bMax.x + reach && bMin.x <= aMax.x + reach && aMin.y <= bMax.y + reach && bMin.y <= aMax.y + reach;
}

Vector2 MiddleOfOverlap(Vector2 aMin, Vector2 aMax, Vector2 bMin, Vector2 bMax) {
    const Vector2 lo{std::max(aMin.x, bMin.x), std::max(aMin.y, bMin.y)};
    const Vector2 hi{std::min(aMax.x, bMax.x), std::min(aMax.y, bMax.y)};
    return (lo + hi) * 0.5f;
}

// Where the pair touches in this step: where they stand at its end, or, when a fast body
// left a new pair apart, where the sweep along both paths first brought them within reach.
// A known pair apart at the end has parted, even if it touched earlier in the step.
std::optional<Vector2> Touch(const ColliderState& a, const ColliderState& b, bool known) {
    const float reach = known ? kKeepDistance : kTouchDistance;
    if (BoxesWithin(a.min, a.max, b.min, b.max, reach) && Shape2D::Gap(a.shape, b.shape) <= reach) {
        return MiddleOfOverlap(a.min, a.max, b.min, b.max);
    }
    if (known || !(a.continuous || b.continuous)) return std::nullopt;
    const std::optional<float> t =
        FirstTouch({a.shape, a.min, a.max, a.travel}, {b.shape, b.min, b.max, b.travel}, kTouchDistance);
    if (!t) return std::nullopt;
    const Shape2D atA = a.shape.Translated(a.travel * (*t - 1));
    const Shape2D atB = b.shape.Translated(b.travel * (*t - 1));
    return MiddleOfOverlap(atA.Min(), atA.Max(), atB.Min(), atB.Max());
}

// Callbacks may deactivate, disable or destroy either side; a pair is only reported
// while both sides still take part.
bool Live(const Ref<Collider2D>& self, const Ref<Collider2D>& other) {
    return self && other && PhysicsWorld::Participates(*self) && PhysicsWorld::Participates(*other);
}

// Calls every active, enabled component of the collider's object, then of its body's
// object when that is another one.
template <class Call>
void Notify(const Ref<Collider2D>& self, const Ref<Collider2D>& other, const Call& call) {
    if (!Live(self, other)) return;
    std::array<Ref<GameObject>, 2> receivers{Ref<GameObject>(self->gameObject), nullptr};
    if (Rigidbody2D* body = self->attachedRigidbody(); body && body->gameObject != self->gameObject) {
        receivers[1] = body->gameObject;
    }
    auto& taken = T().receivers;
    const size_t base = taken.size();
    struct Release {
        std::vector<Ref<Component>>& taken;
        size_t base;
        ~Release() { taken.erase(taken.begin() + static_cast<std::ptrdiff_t>(base), taken.end()); }
    } release{taken, base};
    for (const auto& receiver : receivers) {
        if (!receiver) continue;
        // Components added by a callback are not told of this contact.
        taken.erase(taken.begin() + static_cast<std::ptrdiff_t>(base), taken.end());
        for (const auto& component : receiver->components()) taken.emplace_back(component.get());
        const size_t end = taken.size();
        for (size_t k = base; k < end; ++k) {
            if (!Live(self, other)) return;
            Component* component = taken[k].get();
            if (component && !component->IsDestroyPending() && component->isActiveAndEnabled()) call(*component);
        }
    }
}

// A collision of the pool for the depth of reports now running; its contact list keeps
// its room from one report to the next.
class PooledCollision {
public:
    PooledCollision() {
        auto& t = T();
        if (t.collisionDepth == t.collisions.size()) t.collisions.push_back(std::make_unique<Collision2D>());
        collision_ = t.collisions[t.collisionDepth++].get();
    }
    ~PooledCollision() { --T().collisionDepth; }
    PooledCollision(const PooledCollision&) = delete;
    PooledCollision& operator=(const PooledCollision&) = delete;
    Collision2D& operator*() const { return *collision_; }

private:
    Collision2D* collision_;
};

void FillCollision(Collision2D& collision, Collider2D& own, Collider2D& other, Vector2 ownVelocity,
                   Vector2 otherVelocity, Vector2 point) {
    collision.collider = &other;
    collision.otherCollider = &own;
    collision.rigidbody = other.attachedRigidbody();
    collision.gameObject = collision.rigidbody ? collision.rigidbody->gameObject : other.gameObject;
    collision.relativeVelocity = otherVelocity - ownVelocity;
    collision.contacts.assign(1, ContactPoint2D{point});
}

void Report(const NewContact& c) {
    if (c.trigger) {
        Notify(c.a, c.b, [&](Component& receiver) { receiver.OnTriggerEnter2D(c.b.get()); });
        Notify(c.b, c.a, [&](Component& receiver) { receiver.OnTriggerEnter2D(c.a.get()); });
        return;
    }
    Notify(c.a, c.b, [&](Component& receiver) {
        PooledCollision collision;
        FillCollision(*collision, *c.a, *c.b, c.velocityA, c.velocityB, c.point);
        receiver.OnCollisionEnter2D(&*collision);
    });
    Notify(c.b, c.a, [&](Component& receiver) {
        PooledCollision collision;
        FillCollision(*collision, *c.b, *c.a, c.velocityB, c.velocityA, c.point);
        receiver.OnCollisionEnter2D(&*collision);
    });
}

}  // namespace

void ContactTracker::Step(const std::vector<ColliderState>& states) {
    auto& t = T();
    const auto& contacts = t.contacts;
    auto& touching = t.touching;
    touching.clear();
    // Pairs come in the order of their keys, as the states are in creation order, so the
    // known contacts are walked alongside.
    size_t cursor = 0;
    for (size_t i = 0; i < states.size(); ++i) {
        const ColliderState& a = states[i];
        for (size_t j = i + 1; j < states.size(); ++j) {
            const ColliderState& b = states[j];
            // Bounds apart beyond the larger reach leave only a sweep to look at.
            const bool swept = a.continuous || b.continuous;
            if (!swept && !BoxesWithin(a.min, a.max, b.min, b.max, kKeepDistance)) continue;
            if (a.collider->gameObject == b.collider->gameObject) continue;
            if (a.body && a.body == b.body) continue;
            if (!PhysicsWorld::LayersCollide(a.layer, b.layer)) continue;
            const PairKey key{a.collider->creationOrder(), b.collider->creationOrder()};
            while (cursor < contacts.size() && contacts[cursor] < key) ++cursor;
            const bool known = cursor < contacts.size() && contacts[cursor] == key;
            const std::optional<Vector2> point = Touch(a, b, known);
            if (!point) continue;
            touching.push_back(key);
            if (known) continue;
            t.fresh.push_back({a.collider, b.collider, a.trigger || b.trigger, *point, a.velocity, b.velocity});
        }
    }
    t.contacts.swap(touching);
    // Taken out while reporting, so that a step run from a callback has its own.
    std::vector<NewContact> reporting;
    reporting.swap(t.fresh);
    for (const auto& contact : reporting) Report(contact);
    reporting.clear();
    if (t.fresh.empty()) t.fresh.swap(reporting);
}

void ContactTracker::Forget(const Collider2D& collider) {
    const uint64_t order = collider.creationOrder();
    std::erase_if(T().contacts, [order](const PairKey& key) { return key.first == order || key.second == order; });
}

void ContactTracker::Reset() {
    auto& t = T();
    t.contacts.clear();
    t.touching.clear();
    t.fresh.clear();
}

}  // namespace engine
