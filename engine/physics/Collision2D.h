#pragma once

#include <vector>

#include "engine/core/Vector.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct ContactPoint2D {
    Vector2 point;
};

// What one side of a new contact between two solid colliders is told, as seen from that
// side. The pointers are valid during the callback only.
struct Collision2D {
    Collider2D* collider = nullptr;       // the other side's collider
    Collider2D* otherCollider = nullptr;  // this side's own collider
    Rigidbody2D* rigidbody = nullptr;     // the other side's body, null when it has none
    GameObject* gameObject = nullptr;     // the other side's body object, else its collider's object
    Vector2 relativeVelocity;             // the other side's velocity minus this side's
    std::vector<ContactPoint2D> contacts;
};

}  // namespace engine
