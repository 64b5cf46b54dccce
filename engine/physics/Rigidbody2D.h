#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {

// Dynamic bodies fall under gravity and are stopped by solid colliders; kinematic
// bodies move only by their velocity or MovePosition; static bodies never move.
enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// Bodies are never turned by the physics here, so FreezeRotation changes nothing; it
// is kept so that content can ask for it.
enum class RigidbodyConstraints2D : int {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7,
};

// Discrete: contacts are looked for where the colliders stand at the end of each step.
// Continuous, for fast bodies such as shots: a pair that is apart at the end of a step is
// also swept along both sides' paths over the step, so that the body cannot pass through a
// thin collider between two steps.
enum class CollisionDetectionMode2D { Discrete, Continuous };

constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

// Moves its object in the fixed step. Colliders on the object and on its children
// belong to the body (their attachedRigidbody).
class Rigidbody2D : public Component {
public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    Vector2 velocity;
    float gravityScale = 1;
    RigidbodyConstraints2D constraints = RigidbodyConstraints2D::None;
    // An unsimulated body neither moves nor lets its colliders touch or be found.
    bool simulated = true;
    CollisionDetectionMode2D collisionDetectionMode = CollisionDetectionMode2D::Discrete;

    // In the next fixed step the body goes to position instead of moving by its
    // velocity; frozen axes stay where they are.
    void MovePosition(Vector2 position) { moveTarget_ = position; }

    void Awake() override;
    // A body switched off and on again starts a new path: it is not swept from where it was.
    void OnDisable() override { seenInStep_ = 0; }

    uint64_t creationOrder() const { return creationOrder_; }
    // Moves whenever a body is made or freed, so that colliders look for theirs again.
    static uint64_t bodiesVersion() { return bodiesVersion_; }

private:
    friend class PhysicsWorld;
    friend class ContactTracker;

    std::optional<Vector2> moveTarget_;
    // The velocity after the last integration, before any contact stopped it: what a
    // collision reports as the impact velocity.
    Vector2 stepVelocity_;
    // Where the last step that moved the body left it: the start of its path in the next
    // step. Only a path from the step just before counts; 0 is no step.
    Vector2 seenAt_;
    uint64_t seenInStep_ = 0;
    uint64_t creationOrder_;
    bool registered_ = false;

    static inline uint64_t bodiesVersion_ = 0;
};

}  // namespace engine
