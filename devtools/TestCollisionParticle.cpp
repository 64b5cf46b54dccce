/*
 * Sets up a particle system's collision mask and aim in Start, then counts reported particle hits
 * until the limit is reached.
 */
#include "devtools/TestCollisionParticle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/fx/ParticleSystem.h"

void TestCollisionParticle::Start() {
    if (!particle) particle = GetComponent<engine::ParticleSystem>();
    if (particle) particle->collision.collidesWith = engine::LayerMask::GetMask({"SkillPlayer", "SkillEnemy"});
    countCollision_ = 0;
    if (targetTranform) {
        const engine::Vector3 toTarget = targetTranform->position() - transform->position();
        // Turns the object about z so that its x axis points at the target: an offset of (3, 3)
        // gives 45 degrees.
        transform->SetEulerAngles({0, 0, engine::Mathf::Atan2Deg(toTarget.y, toTarget.x)});
    }
}

void TestCollisionParticle::OnParticleCollision(engine::GameObject*) {
    if (countCollision_ >= maxCollisionNumber) return;
    ++countCollision_;
    engine::Log::Info("Here");
}
