/*
 * Launches an aimed particle burst and turns its collision notices into hits on the chosen target.
 * Shoot resets the strike count and splits the damage, then each notice passes through Strike,
 * which subclasses may replace.
 */
#include "fight/effects/SkillParticle.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/fx/ParticleSystem.h"
#include "fight/BaseController.h"

namespace {
constexpr float kPushLoop = 0.3f;
}

void SkillParticle::Awake() { PSystem = GetComponent<engine::ParticleSystem>(); }

// The floor of 1 keeps the division in Shoot from dividing by zero.
int SkillParticle::MaxStrikes() const { return std::max(maxCollisionNumber, 1); }

void SkillParticle::Shoot(engine::Vector2 direction, float dmg, int layer, BaseController* targetBase) {
    targetBaseController = targetBase;
    credit.Launch();
    currentCollison = 0;
    dmgSkill = dmg / static_cast<float>(MaxStrikes());
    // Turns the burst to face the direction: (0, 1) gives 90 degrees.
    transform->SetEulerAngles({0, 0, engine::Mathf::Atan2Deg(direction.y, direction.x)});
    if (!PSystem) {
        engine::Log::Error("SkillParticle on " + gameObject->name + " has no particle system");
        return;
    }
    // The mask is set before Play, so the first particles already collide with the right layers.
    PSystem->collision.collidesWith = layer;
    Play();
}

void SkillParticle::Play() { PSystem->Play(); }

void SkillParticle::OnParticleCollision(engine::GameObject* other) {
    if (!other || !(other->CompareTag("Enemy") || other->CompareTag("Player"))) return;
    if (BaseController* target = targetBaseController.get()) {
        Strike(*target);
        // Credits every strike on a live target, even one that carries no damage.
        credit.Land();
    }
}

void SkillParticle::Strike(BaseController& target) {
    const int max = MaxStrikes();
    if (max == 1) {
        // A single-strike skill hits once, with a push; later notices are only counted.
        if (currentCollison == 0) target.GetHit(dmgSkill, false, true, kPushLoop, false);
        ++currentCollison;
        return;
    }
    // With 3 strikes and 90 damage, the first two deal 30 without a push, the third deals 30 and
    // pushes, and later ones push for 0.
    if (currentCollison < max - 1) {
        ++currentCollison;
        target.GetHit(dmgSkill, false, false, 0, true);
    } else if (currentCollison == max - 1) {
        ++currentCollison;
        target.GetHit(dmgSkill, false, true, kPushLoop, false);
    } else {
        target.GetHit(0, false, true, kPushLoop, false);
    }
}
