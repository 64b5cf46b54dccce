#pragma once

#include "engine/core/Vector.h"

namespace engine {

class Collider2D;
class GameObject;

// One live particle as callers read and write it. Position and velocity are in the
// particle system's local space (Transform::TransformPoint gives the world position).
struct Particle {
    Vector3 position;
    Vector3 velocity;
    float remainingLifetime = 0;
    float startLifetime = 0;
};

// One particle meeting one collider during a particle system's last step.
struct ParticleCollisionEvent {
    Vector3 intersection;  // the particle's world position
    Vector3 velocity;      // local, as the particle's
    Collider2D* collider = nullptr;
    GameObject* colliderObject = nullptr;
};

}  // namespace engine
