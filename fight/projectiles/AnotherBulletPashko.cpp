/*
 * Launches a projectile whose first contact with a target fighter turns into a timed run of hits.
 * Shoot sets the target tag, the skill layer and the damage share that TriggerEnter and
 * HitSequence later read, so it must run before contacts count. TriggerEnter then picks one of
 * three outcomes: the ground switches the object off, a fighter starts HitSequence, and an
 * opposing skill cancels the guard and ends the flight a frame later.
 */
#include "fight/projectiles/AnotherBulletPashko.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "fight/BaseController.h"
#include "fight/EffectSound.h"
#include "fight/FightLayers.h"
#include "fight/FightServices.h"
#include "fight/projectiles/FastBody.h"

void AnotherBulletPashko::Awake() {
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    rig = FastBodyOf(*this, rig);
    if (numberTakeHit < 2) engine::Log::Error("AnotherBulletPashko on " + gameObject->name + " needs at least 2 hits");
    // Fixed here, so a later change of timeLock alters the lock of each hit but not the gap
    // between hits.
    waitTimeHit = engine::WaitForSeconds(numberTakeHit > 0 ? timeLock / numberTakeHit : timeLock);
}

void AnotherBulletPashko::Shoot(engine::Vector3 direction, float damage, const std::string& tag) {
    if (audio) PlaySound(audio, false);
    if (rig) rig->velocity = engine::Vector2{direction.x, direction.y} * speed;
    tagTarget = tag;
    transform->SetEulerAngles({0, 0, engine::Mathf::Atan2Deg(direction.y, direction.x)});
    gameObject->layer = FightLayers::Layer(FightLayers::OwnSkillLayer(tag));
    layerSkillTarget = FightLayers::TargetSkillLayer(tag);
    // The extra share pays for the closing push: 100 damage with 4 hits gives five blows of 20.
    dmgSkill = damage / (numberTakeHit + 1);
    guard_.Arm();
}

void AnotherBulletPashko::PlaySound(engine::AudioClip* clip, bool isLoop) {
    EffectSound::Play(audioSource, clip, isLoop);
}

void AnotherBulletPashko::TriggerEnter(engine::Collider2D* other) {
    engine::GameObject& target = *other->gameObject;
    if (target.CompareTag("Ground")) {
        if (!ignoreCollisionWithGround) gameObject->SetActive(false);
    } else if (target.CompareTag(tagTarget)) {
        BaseController* struck = target.GetComponent<BaseController>();
        if (!guard_.Admit(struck)) return;
        // Set before the start, because HitSequence takes its own copy from this field.
        baseBehavior = struck;
        StartCoroutine(HitSequence());
        if (auto* particles = GetComponent<engine::ParticleSystem>()) particles->Stop();
    } else if (!layerSkillTarget.empty() && target.layer == FightLayers::Layer(layerSkillTarget)) {
        if (guard_.cancelled()) return;
        // The object stays active for another frame, so cancelling at once keeps further contacts
        // from striking or showing the effect again.
        guard_.Cancel();
        if (!notShowExplosionCollisionWithOtherSkill && !stringGetEffect.empty()) {
            FightServices::ShowPooledAt(stringGetEffect, target.transform->position());
        }
        StartCoroutine(SwitchOffAfterContacts());
    }
}

float AnotherBulletPashko::LockOfEachHit() const {
    // Dividing by one less makes each lock outlast the gap: 1.2 seconds and 4 hits give locks of
    // 0.4 against waits of 0.3. The test avoids a division by zero at one hit.
    return numberTakeHit > 1 ? timeLock / (numberTakeHit - 1) : timeLock;
}

engine::Routine AnotherBulletPashko::HitSequence() {
    // Held by reference so that a fighter destroyed mid-sequence ends the hits safely.
    const engine::Ref<BaseController> fighter = baseBehavior;
    if (fighter) {
        FightServices::ShowPooledAt(stringGetEffect, fighter->transform->position());
    }
    if (rig) rig->velocity = rig->velocity.normalized() * speedMoveAfterCollison;
    const float lock = LockOfEachHit();
    for (int k = 0; k < numberTakeHit; ++k) {
        // Looked up anew each round; if the fighter is gone the waits still run, and the
        // projectile switches off at its usual time.
        if (BaseController* struck = fighter.get()) struck->GetHit(dmgSkill, false, false, lock, false);
        co_await waitTimeHit;
    }
    if (BaseController* struck = fighter.get()) struck->GetHit(dmgSkill, false, true, lock, false);
    gameObject->SetActive(false);
}

engine::Routine AnotherBulletPashko::SwitchOffAfterContacts() {
    co_await engine::NextFrame();
    gameObject->SetActive(false);
}
