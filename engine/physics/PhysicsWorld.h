#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/physics/Shape2D.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

// A collider as one fixed step sees it.
struct ColliderState {
    Collider2D* collider = nullptr;
    Rigidbody2D* body = nullptr;
    int layer = 0;
    bool trigger = false;
    Shape2D shape;
    Vector2 min, max;
    Vector2 velocity;  // the body's impact velocity, zero without a body
    // How far its body went since the step before, zero when the body did not take part in
    // that step; and whether the body asks to be swept.
    Vector2 travel;
    bool continuous = false;
};

// The engine side of the 2D physics: the registry of bodies and colliders, the layer
// matrix, gravity and the fixed step (move bodies, stop dynamic ones on solid
// colliders, then report new contacts, sweeping the pairs with a fast body). Joins the frame when its first body or
// collider wakes.
class PhysicsWorld {
public:
    static uint64_t NextCreationOrder();

    static void Add(Collider2D& collider);
    static void Remove(Collider2D& collider);
    static void Add(Rigidbody2D& body);
    static void Remove(Rigidbody2D& body);
    static void ForgetContacts(const Collider2D& collider);

    // Every woken collider in creation order, taking part or not.
    static const std::vector<Collider2D*>& Colliders();
    // Enabled, active, not marked for destruction, and its body (if any) simulated.
    static bool Participates(const Collider2D& collider);

    static Vector2 Gravity();
    static void SetGravity(Vector2 gravity);
    // Layers outside 0 to 31 are never ignored.
    static bool LayersCollide(int a, int b);
    static void SetLayersIgnored(int a, int b, bool ignore);

    static void Step();
    static void Reset();

private:
    static void Join();
    static bool Participates(const Rigidbody2D& body);
    static void Integrate(Rigidbody2D& body, float dt);
    static void Resolve(Rigidbody2D& body, const std::vector<ColliderState>& states,
                        const std::vector<const ColliderState*>& solids);
    static ColliderState Capture(Collider2D& collider);
    static void CaptureShape(ColliderState& state);
    static void CapturePath(ColliderState& state);
};

}  // namespace engine
