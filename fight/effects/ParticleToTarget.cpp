/*
 * Moves particles toward a target each frame, after the regular updates, by shrinking their
 * distance to it in proportion to the life they have left.
 */
#include "fight/effects/ParticleToTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"

std::vector<engine::Particle>& ParticleToTarget::Buffer() {
    static std::vector<engine::Particle> particles = [] {
        std::vector<engine::Particle> buffer;
        buffer.reserve(kMaxParticles);
        return buffer;
    }();
    return particles;
}

void ParticleToTarget::Start() {
    if (!system) system = GetComponent<engine::ParticleSystem>();
    if (!system) {
        // Without a system there is nothing to pull, so the component stops its own updates.
        SetEnabled(false);
        return;
    }
    system->Play();
}

void ParticleToTarget::LateUpdate() {
    const engine::Transform* target = Target.get();
    if (!checkStart || !system || !target) return;
    std::vector<engine::Particle>& particles = Buffer();
    // Particles beyond the first kMaxParticles are not read.
    count = system->GetParticles(particles, kMaxParticles);
    const engine::Transform* space = system->transform;
    const engine::Vector3 to = target->position();
    for (int i = 0; i < count; ++i) {
        engine::Particle& particle = particles[i];
        const float left = particle.startLifetime > 0 ? particle.remainingLifetime / particle.startLifetime : 0.0f;
        const engine::Vector3 world = space->TransformPoint(particle.position);
        // The gap shrinks from the already moved position, so the pull builds up: with the target
        // 10 away and half the life left the particle moves to 5, and at 0.49 left on the next
        // frame to 7.55.
        particle.position = space->InverseTransformPoint(to - (to - world) * left);
    }
    system->SetParticles(particles, static_cast<size_t>(count));
}
