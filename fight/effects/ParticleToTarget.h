#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/fx/Particle.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

// Draws a particle system's particles onto Target as they age, so each reaches it when its
// life ends. A Target destroyed meanwhile stops the pull.
class ParticleToTarget : public engine::Component {
public:
    static constexpr size_t kMaxParticles = 1000;

    engine::Ref<engine::Transform> Target;
    engine::ParticleSystem* system = nullptr;  // unset: the one on this object
    bool checkStart = false;                   // pulls only while set
    int count = 0;

    void Start() override;
    void LateUpdate() override;

private:
    // Shared by every instance: each fills and empties it within its own step.
    static std::vector<engine::Particle>& Buffer();
};
