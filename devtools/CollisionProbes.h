#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/fx/Particle.h"

namespace engine {
class ParticleSystem;
}

// Developer probes of trigger, collision and particle-collision reports: each logs what
// it is told. None is placed in the game's scenes.

// Logs the name of what enters its trigger, and "Here:" for the floor.
class CheckCollision : public engine::Component {
public:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

// Logs where what enters its trigger touches it, up to two points.
class GetContactPoint : public engine::Component {
public:
    static constexpr int kMaxContacts = 2;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

class TestCollision : public engine::Component {
public:
    void OnCollisionEnter2D(engine::Collision2D* collision) override;
    void OnParticleCollision(engine::GameObject* other) override;
};

class TestCollisionPar : public engine::Component {
public:
    void OnParticleCollision(engine::GameObject* other) override;
};

class TestRd : public engine::Component {
public:
    void OnParticleCollision(engine::GameObject* other) override;
};

// Holds a particle system and room for its collision events for inspection in the editor.
class CollisionParticleTest : public engine::Component {
public:
    engine::ParticleSystem* particle = nullptr;
    std::vector<engine::ParticleCollisionEvent> collisionEvents;
};
