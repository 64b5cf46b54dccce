/*
 * Drives a beam through coroutines that share its flags and its box. Shoot resets that state and
 * starts Scale, which lengthens the ray and the box until full length or a clash. TakeDmg receives
 * the contacts and starts either ShowHitEffect for the first target fighter or the delayed
 * shutdown for an opposing skill. The beam switches itself off after the push, after a clash, or
 * when Scale's hold runs out, whichever comes first.
 */
#include "fight/projectiles/SkillOrvane.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystemRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "fight/BaseController.h"
#include "fight/EffectSound.h"
#include "fight/FightLayers.h"
#include "fight/FightServices.h"

namespace {

constexpr float kClashDisableSeconds = 0.8f;
constexpr float kClashEffectSeconds = 1.0f;
constexpr float kPushLock = 0.5f;
// A divisor, not a fraction: a skill of 90 damage pushes for 30, on top of the 90 spread over the
// locking hits.
constexpr float kPushShare = 3.0f;
// Kept, since a name this long would be copied to the heap at every push.
const std::string kPushSound = "hitSkillOrvanePush";

void Shake(const char* preset) { FightServices::ShakeCamera(preset); }

}  // namespace

void SkillOrvane::Awake() {
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    if (!boxCollider2D) boxCollider2D = GetComponent<engine::BoxCollider2D>();
    // Decided once, so a second renderer assigned after Awake is not stretched.
    isHaveMoreRenderer = parRender1 != nullptr;
    // Single precision on purpose: 1.5 gives 5 hits, 0.9 gives 2.
    const float hits = timeLock / kHitInterval;
    totalHit = std::max(0, static_cast<int>(hits));
}

void SkillOrvane::Shoot(engine::Vector3 direction, float damage, const std::string& tag) {
    if (audio) PlaySound(audio);
    credit.Launch();
    // A reused copy still carries the flags of its last launch. Left set, takeDmgToTarget would
    // refuse the new target, and isStopSkill would drop contacts and end the growth at once.
    takeDmgToTarget = false;
    isStopSkill = false;
    numberShowEffect = 0;
    dir = direction;
    if (boxCollider2D) boxCollider2D->SetEnabled(true);
    tagTarget = tag;
    gameObject->layer = FightLayers::Layer(FightLayers::OwnSkillLayer(tag));
    layerSkillTarget = FightLayers::TargetSkillLayer(tag);
    dmgSkill = damage;
    transform->SetEulerAngles({0, 0, engine::Mathf::Atan2Deg(direction.y, direction.x)});
    // An earlier growth still running would advance the same length and switch the object off on
    // its own schedule.
    if (growth_) StopCoroutine(growth_);
    growth_ = StartCoroutine(Scale());
}

void SkillOrvane::PlaySound(engine::AudioClip* clip) { EffectSound::Play(audioSource, clip, false); }

void SkillOrvane::SetLength(float length) {
    if (parRender) parRender->lengthScale = length;
    if (isHaveMoreRenderer) parRender1->lengthScale = length;
}

engine::Routine SkillOrvane::Scale() {
    if (boxCollider2D) boxCollider2D->SetEnabled(true);
    lengh = 0;
    // Converts the speed to renderer units: 150 collider units per second with a startSizePar of 2
    // gives 75. The test avoids a division by zero.
    const float rate = startSizePar > 0 ? speed / startSizePar : 0;
    while (lengh < lenghtSkill && gameObject->activeInHierarchy() && !isStopSkill) {
        if (boxCollider2D) {
            const float covered = lengh * startSizePar;
            boxCollider2D->size = {covered, 1};
            // Half the covered length as offset keeps the near edge at the launch point: 10 units
            // covered centre the box at 5, spanning 0 to 10. The box is sized before the length
            // advances, so it trails the drawn ray by one step.
            boxCollider2D->offset = {covered * 0.5f, 0};
        }
        lengh += rate * engine::Time::deltaTime();
        SetLength(lengh);
        co_await engine::NextFrame();
    }
    // Upper limit on how long the beam stays once growth ends; a push or a clash can switch it off
    // sooner.
    co_await engine::WaitForSeconds(std::max(0.0f, timeLock));
    gameObject->SetActive(false);
}

void SkillOrvane::TakeDmg(engine::Transform* other) {
    if (isStopSkill) return;  // its box is on its way out
    engine::GameObject& target = *other->gameObject;
    if (target.CompareTag(tagTarget) && !takeDmgToTarget) {
        takeDmgToTarget = true;
        // With the box off, the beam is held to this one fighter, and only one hit sequence uses
        // numberShowEffect.
        if (boxCollider2D) boxCollider2D->SetEnabled(false);
        baseBehavior = target.GetComponent<BaseController>();
        StartCoroutine(ShowHitEffect(other->position(), timeLock));
    } else if (target.layer == FightLayers::Layer(layerSkillTarget)) {
        // Ends the growth loop in Scale and makes TakeDmg ignore whatever else touches the box
        // before it is disabled.
        isStopSkill = true;
        StartCoroutine(DisableBoxAfterContacts());
        StartCoroutine(DisableObject(kClashDisableSeconds));
        const engine::Vector3 origin = transform->position();
        // Puts the effect on the beam's own line instead of at the other skill's centre: from the
        // origin along (1, 0), a skill at (4, 3) is 5 away, so the effect appears at (5, 0).
        FightServices::ShowPooledAt(
            stringEffectHit, origin + dir * engine::Vector3::Distance(origin, other->position()), kClashEffectSeconds);
    }
}

engine::Routine SkillOrvane::ShowHitEffect(engine::Vector3 position, float lock) {
    for (;;) {
        FightServices::ShowPooledAt(stringEffectHit, position, timeDisableEffect);
        // With the default 1.5 seconds there are five hits, 0.3 apart, and the push follows the
        // fifth wait. When totalHit is zero this test also prevents the division below, and the
        // push comes after a single wait.
        if (numberShowEffect < totalHit) {
            FightServices::PlaySoundFX("hitSkillOrvane");
            if (BaseController* fighter = baseBehavior.get()) {
                fighter->GetHit(dmgSkill / static_cast<float>(totalHit), false, false, lock, false);
                credit.Land();
            }
            Shake("SkillShakeLock");
        }
        co_await waitShowEffectHit;
        ++numberShowEffect;
        if (numberShowEffect < totalHit) continue;
        FightServices::PlaySoundFX(kPushSound);
        // If the fighter is gone, the sound, the shake and the switching off still happen, but
        // nothing is credited.
        if (BaseController* fighter = baseBehavior.get()) {
            fighter->GetHit(dmgSkill / kPushShare, false, true, kPushLock, false);
            credit.Land();
        }
        Shake("SkillShakePush");
        gameObject->SetActive(false);
        co_return;
    }
}

engine::Routine SkillOrvane::DisableBoxAfterContacts() {
    co_await engine::NextFrame();
    if (boxCollider2D) boxCollider2D->SetEnabled(false);
}

// Ends a clash: the stopped ray stays visible for the given time, and a negative time counts as
// zero.
engine::Routine SkillOrvane::DisableObject(float time) {
    co_await engine::WaitForSeconds(std::max(0.0f, time));
    if (boxCollider2D) boxCollider2D->SetEnabled(false);
    gameObject->SetActive(false);
    if (audioSource) audioSource->Stop();
}
