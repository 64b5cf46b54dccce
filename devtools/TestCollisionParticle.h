#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class ParticleSystem;
}

// Aims a particle system at a target and counts its particles' hits on skill
// projectiles, up to a limit.
class TestCollisionParticle : public engine::Component {
public:
    engine::ParticleSystem* particle = nullptr;  // the one on this object when unset
    engine::Ref<engine::Transform> targetTranform;
    int maxCollisionNumber = 3;

    int countCollision() const { return countCollision_; }

    void Start() override;
    void OnParticleCollision(engine::GameObject* other) override;

private:
    int countCollision_ = 0;
};
