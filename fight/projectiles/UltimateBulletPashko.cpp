/*
 * Flies a projectile that strikes with one damaging hit and may follow it with a push. Shoot sets
 * speed, layers and damage and arms guard_, which TriggerEnter asks before it acts on a fighter or
 * an opposing skill. After a strike the object goes off at once, or PushLater keeps it until the
 * push is done.
 */
#include "fight/projectiles/UltimateBulletPashko.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "fight/BaseController.h"
#include "fight/FightLayers.h"
#include "fight/FightServices.h"
#include "fight/projectiles/FastBody.h"

void UltimateBulletPashko::Awake() { rig = FastBodyOf(*this, rig); }

void UltimateBulletPashko::Shoot(engine::Vector3 direction, float damage, const std::string& tag) {
    if (rig) rig->velocity = engine::Vector2{direction.x, direction.y} * speed;
    tagTarget = tag;
    transform->SetEulerAngles({0, 0, engine::Mathf::Atan2Deg(direction.y, direction.x)});
    gameObject->layer = FightLayers::Layer(FightLayers::OwnSkillLayer(tag));
    layerSkillTarget = FightLayers::TargetSkillLayer(tag);
    dmgSkill = damage;
    guard_.Arm();
}

void UltimateBulletPashko::TriggerEnter(engine::Collider2D* other) {
    engine::GameObject& target = *other->gameObject;
    if (target.CompareTag("Ground")) {
        gameObject->SetActive(false);
    } else if (target.CompareTag(tagTarget)) {
        BaseController* struck = target.GetComponent<BaseController>();
        // A fighter the guard refuses is left before the effect and the damage, so that contact
        // changes nothing.
        if (!guard_.Admit(struck)) return;
        baseBehavior = struck;
        FightServices::ShowPooledAt(stringGetEffect, target.transform->position());
        if (BaseController* fighter = baseBehavior.get()) {
            if (timeLock > 0) {
                fighter->GetHit(dmgSkill, false, false, timeLock, false);
            } else {
                fighter->GetHit(dmgSkill, false, true, 0, true);
            }
        }
        if (waitTimeDestroy) {
            StartCoroutine(PushLater());
        } else {
            gameObject->SetActive(false);
        }
    } else if (!layerSkillTarget.empty() && target.layer == FightLayers::Layer(layerSkillTarget)) {
        // One clash is enough: a second opposing skill would otherwise show the effect and start
        // the switch-off again.
        if (guard_.cancelled()) return;
        guard_.Cancel();
        FightServices::ShowPooledAt(stringGetEffect, transform->position());
        StartCoroutine(SwitchOffAfterContacts());
    }
}

engine::Routine UltimateBulletPashko::PushLater() {
    if (rig) rig->velocity = {};
    // With a timeLock of 2 the push comes 1.5 seconds after the hit, while the fighter is still
    // locked; its damage is 0 because the hit already dealt dmgSkill.
    co_await engine::WaitForSeconds(timeLock - 0.5f);
    if (BaseController* fighter = baseBehavior.get()) fighter->GetHit(0, false, true, 0, true);
    gameObject->SetActive(false);
}

engine::Routine UltimateBulletPashko::SwitchOffAfterContacts() {
    co_await engine::NextFrame();
    gameObject->SetActive(false);
}
