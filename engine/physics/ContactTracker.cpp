#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <utility>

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

std::set<PairKey>& Contacts() {
    static std::set<PairKey> contacts;
    return contacts;
}

struct NewContact {
    Ref<Collider2D> a, b;
    bool trigger;
    Vector2 point;
    Vector2 velocityA, velocityB;
};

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
    const std::optional<float> t = FirstTouch(a.shape, a.travel, b.shape, b.travel, kTouchDistance);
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
    for (const auto& receiver : receivers) {
        if (!receiver) continue;
        // Components added by a callback are not told of this contact.
        std::vector<Ref<Component>> components;
        for (const auto& component : receiver->components()) components.emplace_back(component.get());
        for (const auto& ref : components) {
            if (!Live(self, other)) return;
            Component* component = ref.get();
            if (component && !component->IsDestroyPending() && component->isActiveAndEnabled()) call(*component);
        }
    }
}

Collision2D MakeCollision(Collider2D& own, Collider2D& other, Vector2 ownVelocity, Vector2 otherVelocity,
                          Vector2 point) {
    Collision2D collision;
    collision.collider = &other;
    collision.otherCollider = &own;
    collision.rigidbody = other.attachedRigidbody();
    collision.gameObject = collision.rigidbody ? collision.rigidbody->gameObject : other.gameObject;
    collision.relativeVelocity = otherVelocity - ownVelocity;
    collision.contacts = {ContactPoint2D{point}};
    return collision;
}

void Report(const NewContact& c) {
    if (c.trigger) {
        Notify(c.a, c.b, [&](Component& receiver) { receiver.OnTriggerEnter2D(c.b.get()); });
        Notify(c.b, c.a, [&](Component& receiver) { receiver.OnTriggerEnter2D(c.a.get()); });
        return;
    }
    Notify(c.a, c.b, [&](Component& receiver) {
        Collision2D collision = MakeCollision(*c.a, *c.b, c.velocityA, c.velocityB, c.point);
        receiver.OnCollisionEnter2D(&collision);
    });
    Notify(c.b, c.a, [&](Component& receiver) {
        Collision2D collision = MakeCollision(*c.b, *c.a, c.velocityB, c.velocityA, c.point);
        receiver.OnCollisionEnter2D(&collision);
    });
}

}  // namespace

void ContactTracker::Step(const std::vector<ColliderState>& states) {
    auto& contacts = Contacts();
    std::set<PairKey> touching;
    std::vector<NewContact> fresh;
    for (size_t i = 0; i < states.size(); ++i) {
        const ColliderState& a = states[i];
        for (size_t j = i + 1; j < states.size(); ++j) {
            const ColliderState& b = states[j];
            if (a.collider->gameObject == b.collider->gameObject) continue;
            if (a.body && a.body == b.body) continue;
            if (!PhysicsWorld::LayersCollide(a.layer, b.layer)) continue;
            const PairKey key{a.collider->creationOrder(), b.collider->creationOrder()};
            const bool known = contacts.count(key) > 0;
            const std::optional<Vector2> point = Touch(a, b, known);
            if (!point) continue;
            touching.insert(key);
            if (known) continue;
            fresh.push_back({a.collider, b.collider, a.trigger || b.trigger, *point, a.velocity, b.velocity});
        }
    }
    contacts = std::move(touching);
    for (const auto& contact : fresh) Report(contact);
}

void ContactTracker::Forget(const Collider2D& collider) {
    const uint64_t order = collider.creationOrder();
    std::erase_if(Contacts(), [order](const PairKey& key) { return key.first == order || key.second == order; });
}

void ContactTracker::Reset() { Contacts().clear(); }

}  // namespace engine
