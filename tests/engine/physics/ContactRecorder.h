#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace physicstest {

// A copy of what a collision callback was given, readable after the callback.
struct SeenCollision {
    std::string collider;  // object names
    std::string otherCollider;
    std::string gameObject;
    bool hasRigidbody = false;
    engine::Vector2 relativeVelocity;
    std::vector<engine::ContactPoint2D> contacts;
};

// Records the contact callbacks its object receives. With a journal, every callback
// also adds "<own object><-<other object>" to it, so tests can read the order across
// objects. The reactions run after the record, to model game code that acts on a hit.
class ContactRecorder : public engine::Component {
public:
    std::vector<std::string> triggers;
    std::vector<SeenCollision> collisions;
    std::vector<std::string>* journal = nullptr;
    std::function<void(engine::Collider2D*)> onTrigger;
    std::function<void(engine::Collision2D*)> onCollision;

    void OnTriggerEnter2D(engine::Collider2D* other) override {
        triggers.push_back(other->gameObject->name);
        if (journal) journal->push_back(gameObject->name + "<-" + other->gameObject->name);
        if (onTrigger) onTrigger(other);
    }

    void OnCollisionEnter2D(engine::Collision2D* c) override {
        collisions.push_back({c->collider->gameObject->name, c->otherCollider->gameObject->name, c->gameObject->name,
                              c->rigidbody != nullptr, c->relativeVelocity, c->contacts});
        if (journal) journal->push_back(gameObject->name + "<-" + c->collider->gameObject->name);
        if (onCollision) onCollision(c);
    }
};

}  // namespace physicstest
