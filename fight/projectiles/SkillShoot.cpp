/*
 * Launches a skill projectile, decides what a contact means and deals the damage. Shoot sets the
 * target tag, the layers and the damage of one hit, and opens isCanTrigger; the first contact that
 * counts closes it again. TriggerEnter then either switches the object off, or passes a struck
 * fighter to SingleHit or to the HitSequence coroutine. Those two share baseBehavior, dmgSkill and
 * credit, so Shoot has to run before a contact can do anything.
 */
#include "fight/projectiles/SkillShoot.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "fight/BaseController.h"
#include "fight/EffectSound.h"
#include "fight/FightLayers.h"
#include "fight/FightServices.h"
#include "fight/projectiles/FastBody.h"

namespace {

void Shake(const char* preset) { FightServices::ShakeCamera(preset); }

}  // namespace

void SkillShoot::Awake() {
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    rig = FastBodyOf(*this, rig);
}

void SkillShoot::Shoot(engine::Vector3 direction, float damage, const std::string& tag, bool isRorate) {
    isCanTrigger = true;
    credit.Launch();
    // The lock time is shared out between the hits: a timeLock of 1.2 with 4 hits waits 0.3
    // seconds after each. A count of 0 skips the division, and the max turns a negative result
    // into no wait.
    waitTimeHit = engine::WaitForSeconds(std::max(0.0f, numberTakeHit == 0 ? timeLock : timeLock / numberTakeHit));
    if (audio) PlaySound(audio, false);
    tagTarget = tag;
    if (isRorate) {
        if (rig) rig->velocity = engine::Vector2{direction.x, direction.y} * speed;
        cacheRotateEffect = engine::Mathf::Atan2Deg(direction.y, direction.x);
        transform->SetEulerAngles({0, 0, cacheRotateEffect});
    }
    // The projectile takes its own side's skill layer and remembers the opposing one, which is how
    // TriggerEnter recognises an opposing skill. Another tag leaves both layers as they were.
    if (tag == "Enemy") {
        gameObject->layer = FightLayers::Layer(FightLayers::SkillPlayer);
        layerSkillTarget = FightLayers::SkillEnemy;
    } else if (tag == "Player") {
        gameObject->layer = FightLayers::Layer(FightLayers::SkillEnemy);
        layerSkillTarget = FightLayers::SkillPlayer;
    }
    // Without hits the whole damage lands as one.
    dmgSkill = numberTakeHit > 0 ? damage / (numberTakeHit + (isPush ? 1.0f : 0.0f)) : damage;
}

void SkillShoot::PlaySound(engine::AudioClip* clip, bool isLoop) { EffectSound::Play(audioSource, clip, isLoop); }

void SkillShoot::TriggerEnter(engine::Collider2D* other) {
    if (!isCanTrigger) return;
    engine::GameObject& target = *other->gameObject;
    if (target.CompareTag("Ground")) {
        if (ignoreCollisionWithGround) return;
        isCanTrigger = false;
        gameObject->SetActive(false);
    } else if (!layerSkillTarget.empty() && target.layer == FightLayers::Layer(layerSkillTarget)) {
        isCanTrigger = false;
        if (!notShowExplosionCollisionWithOtherSkill) ShowEffect(transform->position(), false);
        StartCoroutine(SwitchOffAfterContacts());
    } else if (target.CompareTag(tagTarget)) {
        // Closed before any damage is dealt, so a second collider of the same fighter cannot start
        // another sequence.
        isCanTrigger = false;
        baseBehavior = target.GetComponent<BaseController>();
        if (timeLock > 0 && numberTakeHit > 0) {
            StartCoroutine(HitSequence(target.transform->position()));
        } else {
            SingleHit(target);
        }
    }
}

void SkillShoot::SingleHit(engine::GameObject& target) {
    ShowEffect(target.transform->position(), false);
    if (BaseController* fighter = baseBehavior.get()) {
        fighter->GetHit(dmgSkill, false, true, 0, true);
        credit.Land();
        Shake("SkillShakeLock");
    }
    gameObject->SetActive(false);
}

engine::Routine SkillShoot::HitSequence(engine::Vector3 contact) {
    if (rig) rig->velocity = rig->velocity.normalized() * speedMoveAfterCollison;
    // Each hit locks for as long as the loop then waits, so one lock runs out about when the next
    // hit arrives.
    const float lockEach = timeLock / numberTakeHit;
    for (int k = 0; k < numberTakeHit && gameObject->activeInHierarchy(); ++k) {
        if (isShowEffect) {
            const engine::Vector2 scatter = engine::Random::insideUnitCircle();
            ShowEffect(contact + engine::Vector3{scatter.x, scatter.y, 0}, true);
        }
        // Read again on each pass, because the fighter may have gone during the wait; the sequence
        // then runs on without damage.
        if (BaseController* fighter = baseBehavior.get()) {
            Shake("SkillShakeLock");
            fighter->GetHit(dmgSkill, true, false, lockEach, false);
            credit.Land();
            if (isKeshin29) ShowEffect(fighter->transform->position(), true);
        }
        co_await waitTimeHit;
    }
    if (isPush) {
        if (BaseController* fighter = baseBehavior.get()) {
            Shake("SkillShakePush");
            fighter->GetHit(dmgSkill, false, true, 1.0f, false);
        }
        if (isShowEffectPush && !isKeshin29) ShowEffect(contact, true);
    }
    if (autoDisable) gameObject->SetActive(false);
}

engine::Routine SkillShoot::SwitchOffAfterContacts() {
    co_await engine::NextFrame();
    gameObject->SetActive(false);
}

void SkillShoot::ShowEffect(engine::Vector3 position, bool turned) {
    if (stringGetEffect.empty()) return;
    engine::GameObject* effect = FightServices::GetPooledObject(stringGetEffect);
    if (!effect) return;
    effect->transform->SetPosition(position);
    if (turned) effect->transform->SetEulerAngles({0, 0, cacheRotateEffect});
    effect->SetActive(true);
}
