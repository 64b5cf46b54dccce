/*
 * Pulls a particle system's particles to a screen element. Showing the object turns gravity off
 * and starts a short delay; after it, LateUpdate copies the particles out each frame, moves them
 * and writes them back.
 */
#include "fight/effects/GoldCollect.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"

namespace {
constexpr float kHold = 0.2f;  // seconds a particle keeps its place

std::string Describe(engine::Vector3 p) {
    std::string text = "(";
    text += std::to_string(p.x);
    text += ", ";
    text += std::to_string(p.y);
    text += ", ";
    text += std::to_string(p.z);
    text += ")";
    return text;
}
}  // namespace

void GoldCollect::Awake() { _system = GetComponent<engine::ParticleSystem>(); }

void GoldCollect::OnEnable() {
    if (!_system || !_endPosition) {
        engine::Log::Error("GoldCollect on " + gameObject->name + " needs a particle system and an end element");
        return;
    }
    engine::Log::Debug("GoldCollect flies to " + Describe(_endPosition->position()));
    // Without gravity the particles do not sag while they wait or fly.
    _system->main.gravityModifier = 0;
    StartCoroutine(BeginFlight());
}

engine::Routine GoldCollect::BeginFlight() {
    co_await engine::WaitForSeconds(kHold);
    moving = true;
}

void GoldCollect::LateUpdate() {
    const engine::Transform* endPosition = _endPosition.get();
    if (!moving || !_system || !endPosition) return;
    const int count = _system->GetParticles(particles_);
    const engine::Transform* space = _system->transform;
    // The end point is brought into the system's local space, where the particle positions are
    // blended.
    const engine::Vector3 end = space->InverseTransformPoint(endPosition->position());
    for (int i = 0; i < count; ++i) {
        engine::Particle& particle = particles_[i];
        const float span = particle.startLifetime - kHold;
        // With a lifetime of 1.2 s the span is 1.0: at 1.1 s left t is clamped to 1 and the
        // particle stays, at 0.5 s left it covers half the remaining gap. A lifetime of 0.2 s or
        // less gives t = 0, straight at the end point.
        const float t = span > 0 ? std::clamp(particle.remainingLifetime / span, 0.0f, 1.0f) : 0.0f;
        particle.position = end * (1 - t) + particle.position * t;
    }
    _system->SetParticles(particles_, static_cast<size_t>(count));
}
