/*
 * Runs a fighter of either side: movement, melee, damage, shots, charging, dash, defence,
 * knock-out and change of form. Update sends a living fighter to OnUpdate and a dead one to
 * UpdateDead, while the Enter and Exit methods set animator parameters and the flags those updates
 * and GetHit read. isFreezeeControll, isLockMove, isUsingSkill and canNotTakeDmg are shared by all
 * these states, so a state that sets one depends on a later step to release it. Opponents reach
 * each other through targetBase. Awake must run first, since it sets generalData, which the rest
 * reads without a null test.
 */
#include "fight/BaseController.h"

#include <algorithm>
#include <cmath>

#include "core/ObjectPooling.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGhost.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/SameBits.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/fx/CameraBounds.h"
#include "engine/fx/CameraShake.h"
#include "engine/fx/CinematicCamera.h"
#include "engine/fx/MultiTargetCamera.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shown.h"
#include "fight/AtkBoxPlayer.h"
#include "fight/EffectSound.h"
#include "fight/FightServices.h"
#include "fight/NPCController.h"
#include "fight/PlayerController.h"
#include "flow/GameManager.h"
#include "flow/SoundManager.h"

// Registers methods under text names so that they can be called by name, as EnterBuff does with
// DelayBuffMana. The string and its callers have to change together.
ENGINE_DEFINE_METHODS(BaseController, engine::Component, engine::Method("Skill1", &BaseController::Skill1),
                      engine::Method("Skill2", &BaseController::Skill2),
                      engine::Method("Skill3", &BaseController::Skill3),
                      engine::Method("Skill2Tuluc", &BaseController::Skill2Tuluc),
                      engine::Method("Skill3Tuluc", &BaseController::Skill3Tuluc),
                      engine::Method("chuyenform", &BaseController::chuyenform),
                      engine::Method("DelayBuffMana", &BaseController::DelayBuffMana),
                      engine::Method("OnAtkBox", &BaseController::OnAtkBox),
                      engine::Method("OffAtkBox", &BaseController::OffAtkBox))

namespace {

// Used when the hub is missing, so that a fighter without tuning stands still instead of crashing.
const CharacterGeneralData& FallbackGeneralData() {
    // Static, so that generalData can keep pointing at it for the fighter's whole life.
    static const CharacterGeneralData data;
    return data;
}

// Blends two rotations in a straight line and rescales the result to length 1. A quaternion and
// its negative are the same rotation, so b is negated when the dot product is negative, which
// takes the shorter way round. t is clamped, so callers may pass an elapsed time that keeps
// growing.
engine::Quaternion Nlerp(engine::Quaternion a, engine::Quaternion b, float t) {
    t = engine::Mathf::Clamp01(t);
    const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    const float sign = dot < 0 ? -1.0f : 1.0f;
    engine::Quaternion q{a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t, a.z + (sign * b.z - a.z) * t,
                         a.w + (sign * b.w - a.w) * t};
    const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    // A blend of length zero cannot be rescaled, so the goal itself is returned.
    if (length <= 0) return b;
    return {q.x / length, q.y / length, q.z / length, q.w / length};
}

// Gives a vector of length 1, or zero when the points practically coincide, which avoids a
// division by zero. A knock-back between two such points therefore has no speed.
engine::Vector3 Direction(engine::Vector3 from, engine::Vector3 to) {
    const engine::Vector3 d = to - from;
    const float length = d.magnitude();
    return length > 0.00001f ? d / length : engine::Vector3::zero();
}

// Returns null both when the root has too few children and when the child lacks the component, so
// the result has to be tested before use.
template <class T>
T* ChildComponent(engine::Transform* root, int index) {
    engine::Transform* child = root->childCount() > index ? root->GetChild(index) : nullptr;
    return child ? child->gameObject->GetComponent<T>() : nullptr;
}

engine::GameObject* FirstChildObject(engine::Transform* parent) {
    return parent && parent->childCount() > 0 ? parent->GetChild(0)->gameObject : nullptr;
}

}  // namespace

BaseController::BaseController() = default;

void BaseController::Awake() {
    isWinGame = false;
    currentNumberShoot = 1;
    // A fighter starts out protected; SetTargetTranform lifts this at once for a player and
    // through IeStartWait for the others.
    canNotTakeDmg = true;
    isCompleteTutorial = engine::PlayerPrefs::HasKey("Tutorial");
    capsultCollider = GetComponent<engine::CapsuleCollider2D>();
    audioSource = GetComponent<engine::AudioSource>();
    cacheRotateStart = transform->eulerAngles();
    // Set ahead of the hub lookup, so that the pointer is valid even when there is no hub.
    generalData = &FallbackGeneralData();
    if (ObjectPooling* hub = ObjectPooling::THIS.get()) {
        generalData = &hub->dataCharacter.dataGeneral;
        if (auto stats = hub->GetFighterStats(static_cast<int>(CharacterID))) {
            privateData = *stats;
        } else {
            engine::Log::Error("Fighter " + name() + ": no stats record for id " +
                               std::to_string(static_cast<int>(CharacterID)));
        }
    } else {
        engine::Log::Error("Fighter " + name() + ": no data hub; the fighter has no tuning");
    }
    rb = GetComponent<engine::Rigidbody2D>();
    animator = GetComponent<engine::Animator>();
    skeletonGhost = GetComponentInChildren<engine::SkeletonGhost>(true);
    if (engine::GameObject* cinematic = engine::GameObject::Find("CinematicCamera")) {
        renderCinematicCamera = cinematic->GetComponent<engine::Image>();
        parCinematicCamera = cinematic->GetComponentInChildren<engine::ParticleSystem>(true);
    }
    // The shortage is only logged. The lookups below check the child count themselves, so a short
    // template ends in null parts, not in a bad index.
    if (transform->childCount() < 10) {
        engine::Log::Error("Fighter " + name() + ": the template has " + std::to_string(transform->childCount()) +
                           " children, 10 expected");
    }
    // The parts are found by position, 0 to 9, so reordering the template's children would bind
    // the wrong part without any error as long as the count is right.
    skeletonAnim = ChildComponent<engine::SkeletonAnimation>(transform, 0);
    meshRenderPlayer = skeletonAnim;
    trnTuLuc = transform->childCount() > 1 ? transform->GetChild(1) : nullptr;
    parTuluc = FirstChildObject(trnTuLuc);
    trnTuLucAnotherSkill = transform->childCount() > 2 ? transform->GetChild(2) : nullptr;
    parTuLucAnotherSkill = FirstChildObject(trnTuLucAnotherSkill);
    parTranformMode = transform->childCount() > 3 ? transform->GetChild(3)->gameObject : nullptr;
    shootPoint = transform->childCount() > 4 ? transform->GetChild(4) : nullptr;
    particleLandingGround = ChildComponent<engine::ParticleSystem>(transform, 5);
    parDefense = ChildComponent<engine::ParticleSystem>(transform, 6);
    parAwakening = ChildComponent<engine::ParticleSystem>(transform, 7);
    effectPowerUp = ChildComponent<engine::SkeletonAnimation>(transform, 8);
    parDash = ChildComponent<engine::ParticleSystem>(transform, 9);
    if (auto* box = GetComponentInChildren<AtkBoxPlayer>(true)) atkBox = box->gameObject;
    // Runs last, when the tuning and parts above are already in place.
    OnAwake();
}

void BaseController::Update() {
    // Without a target the last stored position stays in use; facing, lunges, dashes and
    // knock-back directions are all worked out from it.
    if (targetTranform) savePosTarget = targetTranform->position();
    if (!isDead) {
        OnUpdate();
    } else {
        UpdateDead();
    }
}

// ---- Binding and movement ----

void BaseController::SetTargetTranform(engine::Transform* target, bool isShowArrow) {
    isSamePlayer = isShowArrow;
    isFreezeeControll = true;
    targetTranform = target;
    targetBase = target ? target->gameObject->GetComponent<BaseController>() : nullptr;
    if (isShowArrow) SetShown(arrow, true);
    // A player can act and be hurt straight away, while the others stay frozen and protected for
    // another 0.3 seconds in IeStartWait.
    if (isPlayer) {
        canNotTakeDmg = false;
        isFreezeeControll = false;
    } else {
        StartCoroutine(IeStartWait());
    }
}

engine::Routine BaseController::IeStartWait() {
    co_await engine::WaitForSeconds(0.3f);
    ReleaseDamage();
    ReleaseControl();
}

void BaseController::ChangeTarget(engine::Transform* target, bool isShowArrow) {
    isSamePlayer = isShowArrow;
    ChangeTarget(target);
    // False leaves an arrow that is already shown as it is; it does not hide it.
    if (isShowArrow) SetShown(arrow, true);
}

void BaseController::ChangeTarget(engine::Transform* target) {
    targetTranform = target;
    targetBase = target ? target->gameObject->GetComponent<BaseController>() : nullptr;
}

void BaseController::MoveAnim(float h, float v, bool isForward) {
    if (!animator) return;
    // The sizes are passed without their sign, because MoveForward carries the direction relative
    // to the opponent.
    animator->SetFloat("Horizontal", std::fabs(h));
    animator->SetFloat("Verticle", std::fabs(v));
    animator->SetBool("MoveForward", isForward);
}

void BaseController::PlaySound(const std::string& clip, bool isLoop) {
    EffectSound::Play(audioSource, engine::AudioClip::Get(clip), isLoop);
}

// Clears the smoothing state and the slide flags but not the body's own velocity. For a frozen
// fighter the next OnUpdate sets that to zero, since it no longer counts as sliding.
void BaseController::ZeroVelocity() {
    m_Velocity = engine::Vector3::zero();
    targetVelocity = engine::Vector3::zero();
    isKnockPush = false;
    isKnockBack = false;
}

void BaseController::FreezeeControll() {
    isPush = false;
    isFreezeeControll = true;
    if (rb) rb->velocity = engine::Vector2::zero();
    horizontal = 0;
    verticle = 0;
}

bool BaseController::Playing(engine::ParticleSystem* particle) { return particle && particle->isPlaying(); }

void BaseController::StopParticle(engine::ParticleSystem* particle) {
    if (Playing(particle)) particle->Stop();
}

void BaseController::FaceSide(engine::Vector3 localScale) {
    // Turns the fighter round; the angles are read here only, as they are worked out from the whole rotation.
    const engine::Vector3 euler = transform->eulerAngles();
    transform->SetLocalScale(localScale);
    // The roll is mirrored together with the scale: 30 degrees becomes 150.
    transform->SetEulerAngles({euler.x, euler.y, 180 - euler.z});
}

// Reads position and velocity into locals, corrects them at the arena's bounds, picks a velocity
// for the fighter's state and writes it to the body once at the end. The bounds come first because
// they cancel input that points out of the arena, and direction is built from that input. The
// states are frozen and sliding from a hit, frozen and still, or free to move and turn.
void BaseController::OnUpdate() {
    const CharacterGeneralData& g = *generalData;
    engine::Vector3 position = transform->position();
    float x = position.x;
    float y = position.y;
    engine::Vector2 velocity = rb ? rb->velocity : engine::Vector2::zero();
    bool grounded = false;
    if (y >= g.topBound) {
        if (verticle > 0) verticle = 0;
        // A frozen fighter rebounds from the ceiling. The height itself is left alone during a
        // skill, so a skill may carry the fighter above the bound.
        if (isFreezeeControll) velocity = {velocity.x, -velocity.y};
        if (!isUsingSkill) y = g.topBound;
    }
    if (y <= g.bottomBound) {
        if (verticle < 0) verticle = 0;
        grounded = true;
        // A frozen fighter is put back on the floor and its fall ends; a free one just loses its
        // downward input.
        if (isFreezeeControll) {
            y = g.bottomBound;
            velocity = {velocity.x, 0};
            targetVelocity = engine::Vector3::zero();
        }
    } else if (y >= g.bottomBound + 0.2f) {
        // Between the floor and 0.2 above it the dust keeps its state, so a tiny lift does not cut
        // it off.
        StopParticle(particleLandingGround);
    }
    if (x >= g.rightBound) {
        if (horizontal > 0) horizontal = 0;
        // Puts the fighter back on the bound and reverses its sideways speed. The rebound shows
        // only during a slide, as a frozen fighter that is not sliding gets zero velocity further
        // down.
        if (isFreezeeControll) {
            x = g.rightBound;
            velocity = {-velocity.x, velocity.y};
        }
    }
    if (x <= g.leftBound) {
        if (horizontal < 0) horizontal = 0;
        if (isFreezeeControll) {
            x = g.leftBound;
            velocity = {-velocity.x, velocity.y};
        }
    }
    if (grounded && particleLandingGround) {
        if (horizontal != 0 && !particleLandingGround->isPlaying()) particleLandingGround->Play();
        if (horizontal == 0) StopParticle(particleLandingGround);
    }
    // z is forced to 0, which keeps the fighters in one plane whatever moved them.
    transform->SetPosition({x, y, 0});
    direction = engine::Vector3::up() * verticle + engine::Vector3::right() * horizontal;
    const bool sliding = isKnockPush || isKnockBack;
    const float dt = engine::Time::deltaTime();
    if (isFreezeeControll) {
        if (sliding) {
            // The slide eases towards rest with a smoothing time of half the stun that Freeze
            // stored: a stun of 0.8 seconds gives 0.4. m_Velocity carries the smoothing from frame
            // to frame.
            velocity = engine::Mathf::SmoothDamp(engine::Vector3(velocity.x, velocity.y, 0), engine::Vector3::zero(),
                                                 m_Velocity, timeFreezeeMove * 0.5f, dt);
        } else {
            velocity = engine::Vector2::zero();
            MoveAnim(0, 0, false);
        }
    } else {
        bool forward;
        // The fighter turns round when the opponent crosses its x; an equal x counts as the right
        // side. Forward means moving towards the side it faces, and standing still counts as
        // forward.
        if (isRight) {
            if (savePosTarget.x < x) {
                isRight = false;
                FaceSide(localScaleLeft);
            }
            forward = horizontal >= 0;
        } else {
            if (savePosTarget.x >= x) {
                isRight = true;
                FaceSide(localScaleRight);
            }
            forward = horizontal <= 0;
        }
        if (!isLockMove) {
            // The fixed step serves as a plain scale on the speed, so the target speed does not
            // vary with the frame's length; the frame time enters through the smoothing.
            targetVelocity = direction * g.speedMove * engine::Time::fixedDeltaTime();
            velocity = engine::Mathf::SmoothDamp(engine::Vector3(velocity.x, velocity.y, 0), targetVelocity, m_Velocity,
                                                 m_MovementSmoothing, dt);
            MoveAnim(horizontal, verticle, forward);
        } else {
            // A locked fighter stops dead, but the velocity of a knock-back or push is kept.
            if (!sliding) velocity = engine::Vector2::zero();
            MoveAnim(0, 0, forward);
        }
        const float now = engine::Time::time();
        // Below 0.5 above the floor the fighter settles into its resting rotation, and higher up
        // it aims at the opponent. Each branch keeps renewing the other's start time, so after a
        // change of branch the blend starts from about 0 and grows with the time spent there.
        if (y < g.bottomBound + 0.5f) {
            if (animator) animator->SetBool("IdleGround", y <= g.bottomBound && horizontal == 0);
            startTimeRotateMove = now;
            if (!isUsingSkill) {
                const engine::Vector3 rest = savePosTarget.x >= x ? rotationLeft : rotationRight;
                TurnTo(Nlerp(transform->rotation(), engine::Quaternion::Euler(rest),
                             (now - startTimeRotateIdle) * g.speedRotate));
            }
        } else {
            if (animator) animator->SetBool("IdleGround", false);
            startTimeRotateIdle = now;
            const float angle = engine::Mathf::Atan2Deg(savePosTarget.y - y, savePosTarget.x - x);
            TurnTo(Nlerp(transform->rotation(), engine::Quaternion::AngleAxis(angle, engine::Vector3::forward()),
                         (now - startTimeRotateMove) * g.speedRotate));
        }
    }
    if (rb) rb->velocity = velocity;
    // Only a value of 0 is raised to 1, so the 2 that EnterWin sets later is not overwritten on
    // the following frames.
    if (isWinGame && animator && animator->GetInteger("Win") == 0) animator->SetInteger("Win", 1);
}

// A fighter at rest sets the same rotation frame after frame. Setting it again would leave
// the transform exactly as it is, so it is skipped while the transform (a root) still holds
// this fighter's own last rotation and the angles it worked out from it, bit for bit.
void BaseController::TurnTo(engine::Quaternion rotation) {
    if (hasTurned_ && !transform->parent() && engine::SameBits(rotation, turnedTo_) &&
        engine::SameBits(transform->localRotation(), rotation) &&
        engine::SameBits(transform->localEulerAngles(), turnedAngles_)) {
        return;
    }
    transform->SetRotation(rotation);
    turnedTo_ = rotation;
    turnedAngles_ = transform->localEulerAngles();
    // Under a parent the local rotation need not equal the one passed in, so nothing is remembered
    // and the next call sets it again.
    hasTurned_ = !transform->parent();
}

// ---- Melee ----

void BaseController::EnterAttack(bool push, int index) {
    playerState = PlayerState::AttackCombo;
    FightServices::PlaySoundFX(SoundManager::MissComboClipName(engine::Random::RangeInclusive(0, 2)));
    // Picks the damage entry in CaculatorDmgAtk, and the opponent's GetHit reads it to choose the
    // sound of the blow.
    indexCombo = index;
    if (animator) animator->SetBool("CanCombo", false);
    isPush = push;
    isLockMove = true;
    const engine::Vector3 from = transform->position();
    const float d = engine::Vector3::Distance(from, savePosTarget);
    if (rb) rb->velocity = engine::Vector2::zero();
    // The lunge is capped at maxRangeCombo and otherwise stops 0.5 short of the opponent. With a
    // cap of 3, a distance of 5 gives a step of 3 and a distance of 2 gives 1.5. Closer than 0.5
    // the step is negative, and the fighter backs off to that distance.
    const float step = d > generalData->maxRangeCombo ? generalData->maxRangeCombo : d - 0.5f;
    StartCoroutine(IeLunge(from, from + Direction(from, savePosTarget) * step));
    if (isPlayer && push) StartCoroutine(IeFinaleCombo());
}

engine::Routine BaseController::IeLunge(engine::Vector3 from, engine::Vector3 to) {
    // A tuning time of zero or less would divide by zero; the huge rate finishes the lunge in a
    // single step at ordinary frame times instead.
    const float rate = generalData->timeMoveInCombo > 0 ? 1.0f / generalData->timeMoveInCombo : 1e6f;
    float i = 0;
    // Starting a skill ends the lunge early, so that the two do not both move the fighter;
    // playerState is cleared either way.
    while (i < 1 && !isUsingSkill) {
        i += engine::Time::deltaTime() * rate;
        transform->SetPosition(engine::Vector3::Lerp(from, to, i));
        co_await engine::NextFrame();
    }
    playerState = PlayerState::None;
}

engine::Routine BaseController::IeFinaleCombo() {
    co_await waitFinaleCombo;
    playerState = PlayerState::None;
}

void BaseController::ExitAttack() {
    if (animator) animator->SetBool("CanCombo", false);
    isLockMove = false;
}

// Switching the box on also re-arms its strike guard through AtkBoxPlayer::OnEnable, so the box
// has to go off between two swings for the second to count.
void BaseController::OnAtkBox() { SetShown(atkBox, true); }

void BaseController::OffAtkBox() { SetShown(atkBox, false); }

// The states that end return control through here and do not clear the flag themselves, so a
// fighter that has won stays frozen.
void BaseController::ReleaseControl() {
    if (!HasWon()) isFreezeeControll = false;
}

void BaseController::ReleaseDamage() {
    if (!HasWon()) canNotTakeDmg = false;
}

// ---- Damage ----

float BaseController::CaculatorDmgSkill(int indexSkill) {
    const auto& list = generalData->listDmgVariable;
    // A bad index costs the damage and not the hit: the 0 still passes through GetHit with its
    // stun and effects.
    if (indexSkill < 0 || indexSkill >= static_cast<int>(list.size())) {
        engine::Log::Error("Fighter " + name() + ": no damage entry for index " + std::to_string(indexSkill));
        return 0;
    }
    // The entry acts as a percentage of attack: with an increase of 1, an attack of 50 and an
    // entry of 20, the result is 1 * 50 * 0.01 * 20 = 10.
    return inCreasedmgAtk * privateData.atk * 0.01f * list[static_cast<size_t>(indexSkill)];
}

float BaseController::CaculatorDmgAtk() {
    float dmg = CaculatorDmgSkill(indexCombo);
    // Each call rolls anew, so asking twice for the same swing may give two different amounts. A
    // critical hit turns 10 into 15.
    if (IsCritDmg()) dmg *= 1.5f;
    return dmg;
}

bool BaseController::IsCritDmg() { return privateData.crit >= static_cast<float>(engine::Random::Range(0, 100)); }

// Takes the health first and then settles on one outcome. A survivor that is defending is not
// stunned, and otherwise knockBack wins over push, and push over a plain hit. At zero health or
// below, the side and the fight mode decide what happens. A dead or protected fighter ignores the
// hit altogether, sound and energy included.
void BaseController::GetHit(float dmg, bool knockBack, bool push, float timeLoopHit, bool isHitByCombo) {
    if (isDead || canNotTakeDmg) return;
    // Until the tutorial is completed an unblocked hit takes no health, but its stun and movement
    // still happen.
    const float d = isCompleteTutorial ? dmg : 0.0f;
    float lost;
    if (isDefending) {
        if (isHitByCombo) PlaySound("blocking", false);
        if (parDefense) parDefense->Play();
        // A block lets through a twentieth, though never less than 1: 60 becomes 3, and 10 becomes
        // 1.
        lost = std::max(d / 20.0f, 1.0f);
    } else {
        if (isHitByCombo) {
            const int attackerCombo = targetBase ? targetBase->indexCombo : 0;
            PlaySound(SoundManager::ComboClipName(attackerCombo), false);
            FightServices::PlaySoundFX(isFemale ? "hitFemale" : "hitMan");
        }
        lost = d;
    }
    currentHealth -= lost;
    // Energy is worked out from the health lost, not from the incoming damage, so a block changes
    // this amount too.
    HitToIcreaseEnergy(lost);
    StopParticle(particleLandingGround);
    StopParticle(parDash);
    if (currentHealth > 0) {
        if (isDefending) return;
        if (knockBack) {
            HitKnock(timeLoopHit);
        } else if (push) {
            HitPush(timeLoopHit);
        } else {
            Hit(timeLoopHit);
        }
        return;
    }
    GameManager* manager = GameManager::THIS.get();
    if (isPlayer) {
        isDead = true;
        // The winner is frozen and protected here, and ReleaseControl and ReleaseDamage are the
        // guarded ways back. Its OnUpdate sees isWinGame and starts the win animation.
        if (BaseController* winner = targetBase.get()) {
            winner->isWinGame = true;
            winner->isFreezeeControll = true;
            winner->canNotTakeDmg = true;
            winner->ZeroVelocity();
        }
        if (manager) manager->ShowKoEffect();
        return;
    }
    const FightServices::Mode mode = FightServices::FightMode();
    // In training the opponent never dies: its health is refilled, and this last blow causes no
    // stun.
    if (mode == FightServices::Mode::Training) {
        currentHealth = privateData.maxHp;
        return;
    }
    isDead = true;
    // In survival the fight goes on with another opponent, so no winner is declared;
    // IeCameraToWinner brings in the next one.
    if (mode == FightServices::Mode::Survival) return;
    if (BaseController* winner = targetBase.get()) {
        winner->isWinGame = true;
        winner->isFreezeeControll = true;
        winner->canNotTakeDmg = true;
    }
    if (manager) manager->ShowKoEffect();
}

// The part common to all four stuns. A timeLock of 0 or less selects defaultStun. Hit receives a
// random reaction from 1 to 4, which EnterHit replaces with 5 once the reaction has begun.
void BaseController::Freeze(float timeLock, const char* shake, float defaultStun, bool ghost) {
    ShakeCamera(shake);
    isFreezeeControll = true;
    timeFreezeeMove = timeLock > 0 ? timeLock : defaultStun;
    if (ghost) SetGhost(true);
    SetAnimInt("Hit", engine::Random::RangeInclusive(1, 4));
}

void BaseController::HitKnock(float timeLock) {
    Freeze(timeLock, "ShakeKnock", generalData->timeFreezeeKnockBack, true);
    // Tells OnUpdate to ease this speed down; without the flag a frozen fighter's velocity would
    // be set to zero on the next frame.
    isKnockBack = true;
    const engine::Vector3 away = Direction(savePosTarget, transform->position()) * generalData->speedKnockBack;
    if (rb) rb->velocity = away;
}

void BaseController::HitPush(float timeLock) {
    Freeze(timeLock, "ShakePush", generalData->timeFreezeeLock, true);
    isKnockPush = true;
    // Points from the opponent's last known position to this fighter, so the push leads away from
    // the opponent on both axes.
    const engine::Vector3 away = Direction(savePosTarget, transform->position()) * generalData->speedPushBack;
    if (rb) rb->velocity = away;
}

void BaseController::Hit(float timeLock) {
    Freeze(timeLock, "ShakeHit", generalData->timeFreezeeKnockBack, false);
    if (rb) rb->velocity = engine::Vector2::zero();
}

void BaseController::HitLock(float timeLock) {
    Freeze(timeLock, "ShakeLock", generalData->timeFreezeeLock, true);
    if (rb) rb->velocity = engine::Vector2::zero();
}

// Breaks off whatever the fighter was doing: the skill flag is dropped, a guard at Defense 1 moves
// on to 2, and charge effects and skill object are hidden. Control stays frozen until ExitHit.
void BaseController::EnterHit() {
    isHitting = true;
    isFreezeeControll = true;
    isUsingSkill = false;
    if (animator) {
        animator->SetInteger("Hit", 5);
        if (animator->GetInteger("Defense") == 1) animator->SetInteger("Defense", 2);
        // A shot still waiting in the animator is withdrawn, as the trigger would otherwise stay
        // set and fire after the stun. Clearing isCanNextShoot makes ExitShoot start the shot
        // sequence over.
        if (animator->IsTriggerSet("Shoot")) {
            animator->ResetTrigger("Shoot");
            isLockMove = false;
            isCanNextShoot = false;
        }
    }
    HideChargeParticles();
    SetShown(objSkillOrvane.get(), false);
    // Ends a camera close-up that the hit interrupted and returns the rig to FixedUpdate, the step
    // it also gets at the end of a transformation.
    if (cameraCinematics && cameraCinematics->hasTargets()) {
        ClearCinematics();
        if (auto* rig = engine::FindObjectOfType<engine::MultiTargetCamera>()) {
            rig->updateType = engine::CameraUpdateType::FixedUpdate;
        }
    }
}

void BaseController::ExitHit() {
    isHitting = false;
    // A non-zero value means that another hit has already asked for a new reaction, so the freeze
    // and slide flags must stay as that hit set them.
    if (animator && animator->GetInteger("Hit") != 0) return;
    ReleaseDamage();
    ReleaseControl();
    isLockMove = false;
    isDefending = false;
    isUsingSkill = false;
    isKnockPush = false;
    isKnockBack = false;
    // A dead fighter keeps its ghost trail, which UpdateDead switches off when the body lands.
    if (!isDead) SetGhost(false);
    if (rb) rb->velocity = engine::Vector2::zero();
    if (NPCController* npc = NPCController::THIS.get()) npc->currentNpcState = NPCState::None;
}

void BaseController::EnterDefense() {
    playerState = PlayerState::Def;
    SetAnimInt("Defense", 1);
    isLockMove = true;
    // Besides marking the guard, this ends a lunge in progress and keeps OnUpdate from turning the
    // fighter to its resting rotation near the floor.
    isUsingSkill = true;
    SetGhost(false);
}

void BaseController::ExitDefense() {
    isDefending = false;
    isLockMove = false;
    isUsingSkill = false;
    ReleaseControl();
}

// ---- Knock-out ----

void BaseController::UpdateDead() {
    if (!animator) return;
    // The Dead parameter carries the sequence: 0 leads to KnockOut, which sets 1; EnterPrepareDead
    // sets 10 and throws the body; here 10 becomes 2 once the body is within 0.2 of the floor. The
    // landing effect and the camera move therefore happen once.
    if (animator->GetInteger("Dead") == 0) KnockOut();
    if (animator->GetInteger("Dead") == 10 && transform->position().y <= generalData->bottomBound + 0.2f) {
        animator->SetInteger("Dead", 2);
        if (rb) rb->velocity = engine::Vector2::zero();
        SetGhost(false);
        FightServices::ShowPooledAt("DeadFX", transform->position());
        if (!isPlayer) {
            if (PlayerController* player = PlayerController::THIS.get()) MoveCameraToWinner(player->transform);
        }
    }
    // KnockOut resets the start time, so the turn to the lying angle begins at 0 and is complete
    // once the elapsed time times speedRotate reaches 1.
    const float t = (engine::Time::time() - startTimeRotateIdle) * generalData->speedRotate;
    transform->SetRotation(Nlerp(transform->rotation(), engine::Quaternion::Euler(cacheRotateStart), t));
}

// Uses the animator without a null test, so it relies on the check at the top of UpdateDead.
void BaseController::KnockOut() {
    StopParticle(parAwakening);
    startTimeRotateIdle = engine::Time::time();
    animator->SetInteger("Dead", 1);
    SetGhost(true);
    if (capsultCollider) {
        // The capsule becomes solid and the body dynamic so that the fighter can fall; UpdateDead
        // waits for it to come down to the floor.
        capsultCollider->isTrigger = false;
        capsultCollider->size = {0.3f, 1.0f};
        capsultCollider->offset = {0, -1.5f};
    }
    if (rb) rb->bodyType = engine::RigidbodyType2D::Dynamic;
    // A fighter whose y scale is not 1 is treated as turned over and comes to rest at a roll of
    // 180 degrees.
    cacheRotateStart = transform->localScale().y != 1 ? engine::Vector3{0, 0, 180} : engine::Vector3::zero();
}

void BaseController::EnterPrepareDead() {
    PlaySound(isFemale ? "femaleDead" : (isPlayer ? "playerDead" : "npcDead"), false);
    // Two units away from the opponent plus one up: with the opponent level on the left, the throw
    // is (2, 1).
    const engine::Vector3 away = Direction(savePosTarget, transform->position()) * 2.0f + engine::Vector3::up();
    if (rb) rb->velocity = away;
    SetAnimInt("Dead", 10);
    if (GameManager* manager = GameManager::THIS.get()) SetShown(manager->objLockController, true);
    if (auto* shake = cameraShake_.Get()) shake->StopAllShakes();
    if (engine::CinematicCamera* cinematic = cameraCinematics.get()) {
        // Earlier targets are removed before the loser is added, so that the close-up is on this
        // fighter alone. It is held until released, and IeCameraToWinner later moves on from it.
        if (cinematic->hasTargets()) ClearCinematics();
        cinematic->AddCinematicTarget(transform, 0.2f, engine::CinematicCamera::kHoldUntilReleased, 1,
                                      engine::Ease::OutQuad);
        cinematic->endDuration = 0;
        // The numeric limits are lifted so that they do not hold the camera back from the fallen
        // fighter.
        SetCameraBounds(false);
        cinematic->Play();
    }
}

void BaseController::EnterDead() { StartCoroutine(IeSlowMotion()); }

engine::Routine BaseController::IeSlowMotion() {
    // Time drops to just above 0.2 of its normal speed and gains one frame time per frame. Past 1
    // it is set to exactly 1, so no small excess is left behind when the routine ends.
    engine::Time::SetTimeScale(0.2f + engine::Time::deltaTime());
    while (true) {
        co_await engine::NextFrame();
        if (engine::Time::timeScale() > 1) {
            engine::Time::SetTimeScale(1);
            HideChargeParticles();
            co_return;
        }
        engine::Time::SetTimeScale(engine::Time::timeScale() + engine::Time::deltaTime());
    }
}

void BaseController::MoveCameraToWinner(engine::Transform* winner) { StartCoroutine(IeCameraToWinner(winner)); }

engine::Routine BaseController::IeCameraToWinner(engine::Ref<engine::Transform> winner) {
    // Counted in real time, because the slow motion of IeSlowMotion may still be stretching game
    // time.
    co_await engine::WaitForSecondsRealtime(1);
    const bool survival = FightServices::FightMode() == FightServices::Mode::Survival;
    // A fallen survival opponent makes room for the next one and ends here, without a result
    // screen.
    if (survival && !isPlayer) {
        if (auto* npc = dynamic_cast<NPCController*>(this)) npc->NextCharacterSurvival();
        co_return;
    }
    // Stops the body from drifting sideways while the camera leaves it.
    if (rb) rb->constraints = engine::RigidbodyConstraints2D::FreezePositionX;
    if (engine::CinematicCamera* cinematic = cameraCinematics.get(); cinematic && winner) {
        cinematic->AddCinematicTarget(winner.get(), 1, engine::CinematicCamera::kHoldUntilReleased,
                                      survival ? 2.0f : 1.2f, engine::Ease::OutQuad);
        // The winner was appended just above, so its index is the count less one.
        cinematic->GoToTarget(cinematic->targetCount() - 1);
    }
    co_await engine::WaitForSeconds(2);
    if (GameManager* manager = GameManager::THIS.get()) {
        // This routine runs on the fallen fighter, so isPlayer here means that the player has
        // lost.
        if (isPlayer) {
            manager->GameLose();
        } else {
            manager->GameWin();
        }
    }
}

void BaseController::EnterWin() {
    SetAnimInt("Win", 2);
    HideChargeParticles();
}

// ---- Energy and shots ----

float BaseController::MaxPower() const { return privateData.maxPower; }

void BaseController::StartCoroutineShoot() {
    // Shots in quick succession raise the cost factor up to 5. Every shot restarts the 3-second
    // wait after which IeResetShoot puts the factor back to 1.
    if (currentNumberShoot < 5) ++currentNumberShoot;
    StopWaitShoot();
    shootResetRoutine = StartCoroutine(IeResetShoot());
}

void BaseController::StopWaitShoot() {
    if (shootResetRoutine) StopCoroutine(shootResetRoutine);
    shootResetRoutine = {};
}

engine::Routine BaseController::IeResetShoot() {
    co_await engine::WaitForSecondsRealtime(3);
    currentNumberShoot = 1;
    // The handle is cleared before ResetShoot, so that a StopWaitShoot from there would not try to
    // stop the routine that is running.
    shootResetRoutine = {};
    ResetShoot();
}

std::string BaseController::CurrentManaShoot() const {
    // The cost as text, without needless decimals: 10 times 3 shots gives 30, while 2.5 is first
    // written as 2.500000 and then loses its trailing zeros.
    const float cost = generalData->consumerMpShoot * static_cast<float>(currentNumberShoot);
    const float whole = std::round(cost);
    if (whole == cost) return std::to_string(static_cast<long long>(whole));
    std::string text = std::to_string(cost);
    text.erase(text.find_last_not_of('0') + 1);
    return text;
}

void BaseController::EnterShoot(int index) {
    isCanNextShoot = true;
    indexShoot = index;
    isLockMove = true;
    isUsingSkill = true;
}

void BaseController::ExitShoot() {
    // A shot broken off by a hit resets the index to 0. Otherwise it alternates: 0 or 1 leads to
    // 2, and 2 leads back to 1.
    if (!isCanNextShoot) {
        indexShoot = 0;
    } else {
        indexShoot = indexShoot == 2 ? 1 : 2;
    }
    isCanNextShoot = false;
    isLockMove = false;
    isUsingSkill = false;
}

void BaseController::EnterBuff() {
    // Drops calls still pending, so that charging again within 0.2 seconds does not run
    // DelayBuffMana twice.
    CancelInvoke();
    Invoke("DelayBuffMana", 0.2f);
    isLockMove = true;
    if (effectPowerUp) {
        effectPowerUp->gameObject->SetActive(true);
        const bool ground = transform->position().y <= generalData->bottomBound;
        // The start clip plays once and the loop is queued behind it. Ground or air is decided
        // here once and is not looked at again during the charge.
        effectPowerUp->state().SetAnimation(0, ground ? "Buff_Start_On_Ground" : "Buff_Start_In_Air", false);
        effectPowerUp->state().AddAnimation(0, ground ? "Buff_Loop_On_Ground" : "Buff_Loop_In_Air", true, 0);
    }
    ShakeCamera("ShakeBuff");
    // The sound loops, so it goes on until ExitBuff stops the source.
    PlaySound("chargeMana", true);
}

void BaseController::ExitBuff() {
    isPowerUp = false;
    isLockMove = false;
    isCanBuffMana = false;
    if (audioSource) audioSource->Stop();
    if (animator) animator->SetBool("PowerUp", false);
    if (effectPowerUp) effectPowerUp->gameObject->SetActive(false);
}

// ---- Dash ----

void BaseController::EnterDash() { StartCoroutine(IeDash()); }

engine::Routine BaseController::IeDash() {
    isUsingSkill = true;
    // With control frozen, OnUpdate holds a fighter that is not sliding at zero velocity, so the
    // tween alone moves it.
    isFreezeeControll = true;
    PlaySound("dashSound", false);
    SetAnimInt("Dash", 2);
    if (parDash) parDash->Play();
    const CharacterGeneralData& g = *generalData;
    const engine::Vector3 from = transform->position();
    // Always 7.5 units, whatever the distance, so a close opponent is passed. The clamp keeps the
    // end inside the arena: from x 4 towards the right with a right bound of 8, 11.5 becomes 8.
    engine::Vector3 end = from + Direction(from, savePosTarget) * 7.5f;
    end = {engine::Mathf::Clamp(end.x, g.leftBound, g.rightBound),
           engine::Mathf::Clamp(end.y, g.bottomBound, g.topBound), 0};
    engine::ParticleSystem* trail = parDash;
    engine::DOMove(transform, end, 0.2f).SetUpdate(true).OnComplete([trail] {
        if (trail && trail->isPlaying()) trail->Stop();
    });
    co_await waitTimeDash;
    // Dash goes from 2 to 3 after the wait. Control is not returned here but in ExitDash.
    SetAnimInt("Dash", 3);
    if (isPlayer && !isCompleteTutorial) FightServices::TutorialStep("ConditionDash");
}

void BaseController::ExitDash() {
    isUsingSkill = false;
    ReleaseControl();
}

void BaseController::ExitUltimate() {
    ReleaseControl();
    isLockMove = false;
    isUsingSkill = false;
}

void BaseController::ExitOtherSkill() {
    ReleaseControl();
    isLockMove = false;
    isUsingSkill = false;
}

// ---- Charge hooks ----

void BaseController::EnterInitUltimate() {
    FightServices::PlaySoundFX("skillPowerUp");
    // The camera limits stay off until ExitInitUltimate turns them on again, so the two calls
    // belong together.
    SetCameraBounds(false);
}

void BaseController::ExitInitUltimate() { SetCameraBounds(true); }

void BaseController::EnterInitOtherSkill() {
    FightServices::PlaySoundFX("skillPowerUp");
    SetCameraBounds(false);
}

void BaseController::ExitInitOtherSkill() { SetCameraBounds(true); }

// The effect stays visible until HideChargeParticles, which runs on a hit, a win and at the end of
// the slow motion.
void BaseController::Skill2Tuluc() { SetShown(parTuluc, true); }

void BaseController::Skill3Tuluc() { SetShown(parTuLucAnotherSkill, true); }

// ---- Transformation ----

void BaseController::EnterTranformSkill() {
    // Protection lasts through the whole change. This method stops time, freezes the opponent and
    // starts loading the form; IeTranform restarts time after 1.8 real seconds and sees the change
    // through.
    canNotTakeDmg = true;
    auto* rig = engine::FindObjectOfType<engine::MultiTargetCamera>();
    // Game time is about to stop and fixed steps stop with it, so the rig follows in LateUpdate
    // until IeTranform puts it back.
    if (rig) rig->updateType = engine::CameraUpdateType::LateUpdate;
    ShakeCamera("ShakeTranform");
    if (targetBase) targetBase->isFreezeeControll = true;
    if (parTranformMode) {
        engine::Transform* effect = parTranformMode->transform;
        const float sy = transform->localScale().y;
        const engine::Vector3 s = effect->localScale();
        // The effect is turned by side and by the fighter's flip. Taking the size of the y scale
        // before giving it a sign makes repeated changes come out the same, where a plain negation
        // would flip it each time.
        if ((sy > 0 && isPlayer) || (sy <= 0 && !isPlayer)) {
            effect->SetLocalEulerAngles(rotationLeft);
            effect->SetLocalScale({s.x, std::fabs(s.y), s.z});
        } else {
            effect->SetLocalEulerAngles(rotationRight);
            effect->SetLocalScale({s.x, -std::fabs(s.y), s.z});
        }
    }
    isFreezeeControll = true;
    // The animator and the skeleton must run on unscaled time, or the transformation would stand
    // still at time scale 0.
    if (animator) animator->updateMode = engine::Animator::UpdateMode::UnscaledTime;
    if (skeletonAnim) skeletonAnim->ignoreTimeScale = true;
    FightServices::PlaySoundFX("tranform");
    engine::Time::SetTimeScale(0);
    isLockMove = true;
    isUsingSkill = true;
    m_Velocity = engine::Vector3::zero();
    SetAnimInt("TranformMode", 0);
    SetShown(parTranformMode, true);
    if (engine::CinematicCamera* cinematic = cameraCinematics.get()) {
        if (cinematic->hasTargets()) ClearCinematics();
        cinematic->AddCinematicTarget(transform, 0.2f, engine::CinematicCamera::kHoldUntilReleased, 1.5f,
                                      engine::Ease::InQuad);
        cinematic->Play();
    }
    int formId = 0;
    if (isPlayer) {
        formId = GameManager::THIS ? GameManager::THIS->idPlayer : 0;
        formKey_ = "Player/" + std::to_string(formId);
        if (!isCompleteTutorial) FightServices::TutorialStep("ClickTranform");
    } else {
        formId = ObjectPooling::THIS ? ObjectPooling::THIS->idNpcChoose : 0;
        formKey_ = "Npc/" + std::to_string(formId);
    }
    const ElementDataCharacter* record =
        ObjectPooling::THIS ? ObjectPooling::THIS->GetDataCollectElementById(formId) : nullptr;
    if (!record) engine::Log::Error("Transformation: no collection record for id " + std::to_string(formId));
    // A missing record counts as a change within the same body, so the fighter is not destroyed
    // for a form that is unknown.
    isDestroyObjectWhenTranformMode = record && record->tranformState == TranformState::TranformNewMode;
    // This flag lets whichever comes first, chuyenform or IeTranform, carry out the change, and
    // keeps the other from doing it again.
    isCalledTranform = false;
    formChanged_ = false;
    formChangeWaiting_ = false;
    engine::AssetReference reference(formKey_);
    // Loading begins now, so that it can use the time of the animation and shorten the wait at its
    // end.
    handlePlayerObject = reference.LoadAssetAsync();
    StartCoroutine(IeTranform());
}

bool BaseController::FormReady() const {
    // A change within the same body needs no template and is ready at once. Done does not mean
    // loaded: a failed load also ends the wait, and FormChange checks for success.
    return !isDestroyObjectWhenTranformMode || !handlePlayerObject || handlePlayerObject->isDone();
}

engine::Routine BaseController::IeTranform() {
    if (renderCinematicCamera) engine::DOFade(renderCinematicCamera, 0.5f, 1).SetUpdate(true);
    co_await engine::WaitForSecondsRealtime(1.8f);
    if (renderCinematicCamera) {
        // The fade is ended before the colour is set, since a running tween would write over it.
        engine::Tweens::Kill(renderCinematicCamera);
        renderCinematicCamera->color = {1, 1, 1, 0};
    }
    SetAnimInt("TranformMode", 2);
    ClearCinematics();
    if (animator) animator->updateMode = engine::Animator::UpdateMode::Normal;
    if (skeletonAnim) skeletonAnim->ignoreTimeScale = false;
    if (auto* rig = engine::FindObjectOfType<engine::MultiTargetCamera>()) {
        rig->updateType = engine::CameraUpdateType::FixedUpdate;
    }
    engine::Time::SetTimeScale(1);
    ReleaseControl();
    isLockMove = false;
    isUsingSkill = false;
    SetShown(parTranformMode, false);
    bool shockHit = false;
    if (BaseController* opponent = targetBase.get()) {
        const float d = engine::Vector3::Distance(transform->position(), opponent->transform->position());
        if (d < 5.5f) {
            shockHit = true;
            // An opponent closer than 5.5 is pushed without damage, and stunned longer the nearer
            // it is: (8 - d) / 5 gives 1 second at distance 3 and 0.6 at distance 5.
            opponent->GetHit(0, false, true, (8 - d) / 5, true);
            FightServices::ShowPooledAt("HitAtkFx", opponent->transform->position());
        }
    }
    if (!isCalledTranform) {
        isCalledTranform = true;
        auto ready = [this] { return FormReady(); };
        if (!ready()) co_await engine::WaitUntil(ready);
        FormChange();
    } else {
        // chuyenform has already taken charge of the change but may still be waiting for the load,
        // so this routine waits for its result before deciding the old body's fate.
        auto changed = [this] { return formChanged_; };
        if (!changed()) co_await engine::WaitUntil(changed);
    }
    co_await engine::WaitForSecondsRealtime(0.2f);
    // EnterTranformSkill froze the opponent. One in range is left to its hit reaction to recover,
    // so only one out of range is released here.
    if (!shockHit && targetBase) targetBase->ReleaseControl();
    if (isDestroyObjectWhenTranformMode && playerNew.get() == nullptr && npcNew.get() == nullptr) {
        // The form's template never came: this fighter fights on in its normal form.
        ReleaseDamage();
    } else if (isDestroyObjectWhenTranformMode) {
        // The new form has taken over, so the old body goes. It had to live until now because this
        // routine runs on it.
        engine::Destroy(gameObject);
    } else {
        ReleaseDamage();
    }
}

void BaseController::chuyenform() {
    if (isCalledTranform) return;
    // Set before the load is known to be finished, so that IeTranform waits for this change and
    // does not start its own.
    isCalledTranform = true;
    if (FormReady()) {
        FormChange();
    } else if (!formChangeWaiting_) {
        formChangeWaiting_ = true;
        StartCoroutine(IeFormChangeWhenLoaded());
    }
}

engine::Routine BaseController::IeFormChangeWhenLoaded() {
    auto ready = [this] { return FormReady(); };
    co_await engine::WaitUntil(ready);
    FormChange();
}

void BaseController::FormChange() {
    // The share of health is carried over, not the amount: 30 of 120 enters the new form as 0.25.
    // A maximum of zero gives 0 instead of a division by zero.
    const float percent = maxHealth > 0 ? currentHealth / maxHealth : 0;
    // Set ahead of every early return, because IeTranform may be waiting for it; a failed load
    // must end that wait too.
    formChanged_ = true;
    if (!isDestroyObjectWhenTranformMode) {
        isTransformMode = true;
        const int formId = isPlayer ? (GameManager::THIS ? GameManager::THIS->idPlayer : 0)
                                    : (ObjectPooling::THIS ? ObjectPooling::THIS->idNpcChoose : 0);
        if (ObjectPooling::THIS) {
            // Copied into the fighter's own copy, whose storage the form's texts reuse.
            if (const auto* stats = ObjectPooling::THIS->dataCharacter.FindPrivateData(formId)) {
                privateData = *stats;
            } else {
                engine::Log::Error("Transformation: no stats record for id " + std::to_string(formId));
            }
        }
        SetInfoTranform(percent);
        if (parAwakening) parAwakening->Play();
        return;
    }
    // One change creates one form; a second call must not put another fighter in the arena.
    if (playerNew || npcNew) return;
    if (!handlePlayerObject || !handlePlayerObject->succeeded()) {
        engine::Log::Error("Transformation: the form template \"" + formKey_ + "\" did not load");
        return;
    }
    engine::GameObject* form = engine::Assets::Instantiate(formKey_);
    BaseController* created = form ? form->GetComponent<BaseController>() : nullptr;
    if (!created) {
        engine::Log::Error("Transformation: the form template \"" + formKey_ + "\" has no fighter");
        // An object without a fighter is of no use as a form and is removed, and the old fighter
        // stays visible.
        if (form) engine::Destroy(form);
        return;
    }
    // Only the picture of the old body is switched off; the object stays active so that IeTranform
    // can finish on it.
    if (meshRenderPlayer) meshRenderPlayer->SetEnabled(false);
    GameManager* manager = GameManager::THIS.get();
    if (isPlayer) {
        if (manager) manager->objPlayer = form;
        playerNew = dynamic_cast<PlayerController*>(created);
    } else {
        if (manager) manager->objNPC = form;
        npcNew = dynamic_cast<NPCController*>(created);
    }
    // Place, scale, rotation and facing are copied before activation, so the form does not appear
    // elsewhere first.
    form->transform->SetPosition(transform->position());
    form->transform->SetLocalScale(transform->localScale());
    if (isPlayer) {
        form->transform->SetEulerAngles(transform->eulerAngles());
    } else {
        form->transform->SetRotation(transform->rotation());
    }
    created->isTransformMode = true;
    created->canNotTakeDmg = true;
    created->isRight = isRight;
    form->SetActive(true);
    const bool arrowShown = arrow && arrow->activeSelf();
    if (BaseController* opponent = targetBase.get()) {
        // Both directions are re-bound: the opponent would otherwise keep aiming at the body that
        // is about to be destroyed, and the new form would have no target.
        opponent->ChangeTarget(form->transform, arrowShown);
        created->ChangeTarget(opponent->transform, arrowShown);
    }
    // The form cannot act or be hurt yet; its AfterTranform lifts both 0.3 real seconds after
    // being called.
    created->isFreezeeControll = true;
    created->SetInfoTranform(percent);
    if (auto* rig = engine::FindObjectOfType<engine::MultiTargetCamera>()) {
        const float influence = isPlayer ? 1.0f : 0.7f;
        // The camera gives the player's form full weight and the other side's 0.7.
        rig->AddCameraTarget(form->transform, influence, influence);
    }
}

void BaseController::AfterTranform() { StartCoroutine(IeAfterTranform()); }

engine::Routine BaseController::IeAfterTranform() {
    co_await engine::WaitForSecondsRealtime(0.3f);
    ReleaseControl();
    ReleaseDamage();
}

// ---- Helpers ----

void BaseController::SetGhost(bool on) {
    if (skeletonGhost) skeletonGhost->ghostingEnabled = on;
}

void BaseController::SetAnimInt(const char* paramName, int value) {
    if (animator) animator->SetInteger(paramName, value);
}

void BaseController::ShakeCamera(const std::string& preset) {
    if (auto* shake = cameraShake_.Get()) shake->Shake(preset);
}

void BaseController::HideChargeParticles() {
    SetShown(parTuluc, false);
    SetShown(parTuLucAnotherSkill, false);
}

void BaseController::ClearCinematics() {
    if (engine::CinematicCamera* cinematic = cameraCinematics.get()) {
        // The targets go before the stop, so a later close-up starts from an empty list.
        cinematic->RemoveAllCinematicTargets();
        cinematic->Stop();
    }
}

void BaseController::SetCameraBounds(bool on) {
    if (auto* bounds = cameraBounds_.Get()) bounds->useNumericBoundaries = on;
}
