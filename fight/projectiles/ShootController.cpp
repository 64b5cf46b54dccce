/*
 * Fires a single-hit shot and ends it at its first meaningful contact. Shoot stores the target
 * tag, skill layer and damage that the contact handlers compare against and apply. Trigger and
 * particle contacts lead to Cancel, which deals no damage, while solid collisions either hurt a
 * fighter or wipe out two shots together.
 */
#include "fight/projectiles/ShootController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "fight/BaseController.h"
#include "fight/FightLayers.h"
#include "fight/FightServices.h"
#include "fight/projectiles/FastBody.h"

namespace {
constexpr float kHitScatter = 0.5f;
}

void ShootController::Awake() { rig = FastBodyOf(*this, rig); }

void ShootController::Shoot(engine::Vector3 direction, float damage, const std::string& tag) {
    FightServices::PlaySoundFX("kiblast");
    credit.Launch();
    // The direction is not normalized, so its length scales the speed.
    if (rig) rig->velocity = engine::Vector2{direction.x, direction.y} * speed;
    tagTarget = tag;
    dmg = damage;
    // The computer opponent's danger check tells the player's shots by this name.
    const bool ofPlayer = tag == "Enemy";
    layerSkillTarget = FightLayers::TargetSkillLayer(tag);
    gameObject->name = ofPlayer ? kNameOfPlayer : kNameOfEnemy;
}

void ShootController::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other->gameObject->CompareTag("Ground")) {
        gameObject->SetActive(false);
        return;
    }
    Cancel(*other->gameObject);
}

void ShootController::OnParticleCollision(engine::GameObject* other) { Cancel(*other); }

void ShootController::Cancel(engine::GameObject& other) {
    // Contacts on other layers are ignored and the shot flies on.
    if (other.layer != FightLayers::Layer(layerSkillTarget)) return;
    FightServices::ShowPooledAt(stringGetEffect, transform->position());
    gameObject->SetActive(false);
}

void ShootController::OnCollisionEnter2D(engine::Collision2D* collision) {
    engine::GameObject* other = collision->gameObject;
    if (other->CompareTag(tagTarget)) {
        // An object with the target tag but no BaseController still uses up the shot and shows the
        // effect, without damage or credit.
        if (auto* fighter = other->GetComponent<BaseController>()) {
            fighter->GetHit(dmg, true, false, 0, true);
            credit.Land();
        }
        FightServices::ShowPooledAt(stringGetEffect,
                                    other->transform->position() + engine::Random::insideUnitSphere() * kHitScatter);
        gameObject->SetActive(false);
    } else if (other->layer == FightLayers::Layer(FightLayers::Shoot)) {
        FightServices::ShowPooledAt(stringGetEffect, transform->position());
        // Whichever shot handles the contact switches both off, so the result does not depend on
        // the other one's handler.
        other->SetActive(false);
        gameObject->SetActive(false);
    }
}
