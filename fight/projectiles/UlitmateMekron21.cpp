/*
 * Grows a beam from its origin and ends it on a contact or at full length. Shoot resets the flags
 * and starts Scale, which lengthens the collider and the drawn beam frame by frame. TakeDmg,
 * called from outside, raises notCollisonEnemy, which stops that growth and leaves the switching
 * off to DeactivateAfter.
 */
#include "fight/projectiles/UlitmateMekron21.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystemRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "fight/BaseController.h"
#include "fight/FightLayers.h"
#include "fight/FightServices.h"

namespace {

constexpr float kStartLength = 0.5f;
constexpr float kBoxWidth = 0.1f;
constexpr float kAfterHitSeconds = 1.0f;
constexpr float kHitEffectSeconds = 2.0f;
constexpr float kClashEffectSeconds = 0.2f;

}  // namespace

void UlitmateMekron21::Awake() {
    if (!boxCollider2D) boxCollider2D = GetComponent<engine::BoxCollider2D>();
}

void UlitmateMekron21::Shoot(engine::Vector3 direction, float damage, const std::string& tag) {
    takeDmgToTarget = false;
    notCollisonEnemy = false;
    dir = direction;
    if (boxCollider2D) boxCollider2D->SetEnabled(true);
    lengh = kStartLength;
    tagTarget = tag;
    gameObject->layer = FightLayers::Layer(FightLayers::OwnSkillLayer(tag));
    layerSkillTarget = FightLayers::TargetSkillLayer(tag);
    dmgSkill = damage;
    transform->SetEulerAngles({0, 0, engine::Mathf::Atan2Deg(direction.y, direction.x)});
    StartCoroutine(Scale());
}

engine::Routine UlitmateMekron21::Scale() {
    // With the default values at 60 frames per second, 2.5 units are added per frame, so the
    // length goes from 0.5 past 20 in 8 steps.
    while (lengh < lenghtSkill && !notCollisonEnemy) {
        if (boxCollider2D) {
            const float covered = lengh * startSizePar;
            boxCollider2D->size = {covered, kBoxWidth};
            // A box is centred on its offset, so half the length keeps the near end at the origin
            // while the far end advances.
            boxCollider2D->offset = {covered * 0.5f, 0};
        }
        lengh += speed * engine::Time::deltaTime();
        if (parRender) parRender->lengthScale = lengh;
        co_await engine::NextFrame();
    }
    // After a contact the object has to stay active, since DeactivateAfter still holds it for a
    // while.
    if (!notCollisonEnemy) gameObject->SetActive(false);
}

void UlitmateMekron21::TakeDmg(engine::Transform* other, float timeLock) {
    engine::GameObject& target = *other->gameObject;
    const engine::Vector3 origin = transform->position();
    // The effect sits on the beam's own line, as far out as the other object is; dir has to be of
    // length 1 for that distance to hold.
    const engine::Vector3 clash = origin + dir * engine::Vector3::Distance(origin, other->position());
    if (target.CompareTag(tagTarget) && !takeDmgToTarget) {
        takeDmgToTarget = true;
        notCollisonEnemy = true;
        if (auto* fighter = target.GetComponent<BaseController>())
            fighter->GetHit(dmgSkill, false, false, timeLock, false);
        StartCoroutine(DeactivateAfter(kAfterHitSeconds));
        FightServices::ShowPooledAt(stringEffectHit, clash, kHitEffectSeconds);
    } else if (target.layer == FightLayers::Layer(layerSkillTarget)) {
        notCollisonEnemy = true;
        StartCoroutine(DeactivateAfter(timeLock));
        FightServices::ShowPooledAt(stringEffectHit, clash, kClashEffectSeconds);
    }
}

engine::Routine UlitmateMekron21::DeactivateAfter(float seconds) {
    co_await engine::WaitForSeconds(std::max(0.0f, seconds));
    gameObject->SetActive(false);
}
