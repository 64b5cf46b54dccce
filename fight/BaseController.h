#pragma once

#include <memory>
#include <string>

#include "core/records/CharacterID.h"
#include "core/records/CharacterPrivateData.h"
#include "core/tuning/CharacterGeneralData.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "fight/KeptFind.h"
#include "fight/PlayerState.h"
#include "fight/SkillTally.h"

namespace engine {
class Animator;
class AudioSource;
class CameraBounds;
class CameraShake;
class CapsuleCollider2D;
class CinematicCamera;
class Image;
class ParticleSystem;
class Rigidbody2D;
class SkeletonAnimation;
class SkeletonGhost;
}  // namespace engine

class PlayerController;
class NPCController;

// The component on the root of every fighter, on both sides: the whole fight state, the
// shared movement step, damage and reactions, energy, dash, transformation and knock-out,
// and the hooks that animation states, clip events and the fighter kits call.
class BaseController : public engine::Component {
    ENGINE_METHODS();

public:
    BaseController();

    engine::GameObject* arrow = nullptr;
    engine::GameObject* parTuluc = nullptr;
    engine::GameObject* parTuLucAnotherSkill = nullptr;
    engine::GameObject* parTranformMode = nullptr;
    engine::Transform* shootPoint = nullptr;
    engine::Transform* trnTuLuc = nullptr;
    engine::Transform* trnTuLucAnotherSkill = nullptr;
    engine::ParticleSystem* particleLandingGround = nullptr;
    engine::ParticleSystem* parDefense = nullptr;
    engine::ParticleSystem* parAwakening = nullptr;
    engine::ParticleSystem* parDash = nullptr;
    engine::SkeletonAnimation* effectPowerUp = nullptr;
    bool isPlayer = false;
    ::CharacterID CharacterID = ::CharacterID::None;
    engine::Ref<engine::Transform> targetTranform;
    engine::Vector3 savePosTarget;
    engine::Ref<BaseController> targetBase;
    engine::SkeletonAnimation* skeletonAnim = nullptr;
    // The hub's shared tuning: the hub is kept across scenes and outlives every fighter.
    const CharacterGeneralData* generalData = nullptr;
    CharacterPrivateData privateData;
    engine::Rigidbody2D* rb = nullptr;
    float m_MovementSmoothing = 0.05f;
    engine::Vector3 m_Velocity;
    engine::Vector3 targetVelocity;
    engine::Vector3 localScaleLeft{1, -1, 1};
    engine::Vector3 localScaleRight{1, 1, 1};
    engine::Vector3 rotationLeft{0, 0, 0};
    engine::Vector3 rotationRight{0, 0, 180};
    engine::SkeletonGhost* skeletonGhost = nullptr;
    float startTimeRotateIdle = 0;
    float startTimeRotateMove = 0;
    float maxHealth = 0;
    float currentHealth = 0;
    float currentMana = 0;
    engine::Animator* animator = nullptr;
    bool isFreezeeControll = false;
    bool isLockMove = false;
    bool isUsingSkill = false;
    bool isPowerUp = false;
    bool isPush = false;
    bool isCanNextShoot = false;
    bool isKnockPush = false;
    bool isKnockBack = false;
    bool isRight = false;
    bool isDefending = false;
    bool isHitting = false;
    bool isTransformMode = false;
    bool canNotTakeDmg = false;
    bool isCompleteTutorial = false;
    bool isDead = false;
    bool isWinGame = false;
    bool isCanBuffMana = false;
    bool isSamePlayer = false;
    int indexShoot = 0;
    float timeFreezeeMove = 0;
    float horizontal = 0;
    float verticle = 0;
    engine::Vector3 direction;
    engine::Ref<engine::Image> renderCinematicCamera;
    engine::Ref<engine::ParticleSystem> parCinematicCamera;
    engine::Ref<engine::CinematicCamera> cameraCinematics;
    engine::Vector3 cacheRotateStart;
    int indexCombo = 0;
    // The skeleton's renderer: headless, the skeleton component's enabled switch.
    engine::SkeletonAnimation* meshRenderPlayer = nullptr;
    engine::Ref<PlayerController> playerNew;
    engine::Ref<NPCController> npcNew;
    bool isDestroyObjectWhenTranformMode = false;
    engine::CapsuleCollider2D* capsultCollider = nullptr;
    engine::AudioSource* audioSource = nullptr;
    float inCreasedmgAtk = 1;
    engine::Ref<engine::GameObject> objSkillOrvane;
    bool isFemale = false;
    PlayerState playerState = PlayerState::None;
    float speedPowerUp = 0;
    int currentNumberShoot = 1;
    engine::Coroutine shootResetRoutine;
    engine::WaitForSeconds waitTimeDash{0.2f};
    engine::WaitForSeconds waitFinaleCombo{0.3f};
    std::shared_ptr<engine::AsyncOperation> handlePlayerObject;
    bool isCalledTranform = false;
    // The melee hit box the attack clips switch on and off (a child of the template).
    engine::GameObject* atkBox = nullptr;
    // The shots, ultimates and other skills this fighter fired in the fight, and landed.
    SkillTally skillTally;

    void Awake() override;
    void Update() override;

    // Virtual operations.
    virtual void OnAwake() {}
    virtual void ResetShoot() {}
    virtual void OnUpdate();
    virtual void GetHit(float dmg, bool isKnockBack, bool isPush, float timeLoopHit, bool isHitByCombo);
    virtual void SetInfoTranform(float /*percentHp*/) {}
    virtual void EnterBuff();
    virtual void ExitBuff();
    virtual void EnterHit();
    virtual void ExitHit();
    virtual void EnterDefense();
    virtual void ExitDefense();
    virtual void EnterShoot(int index);
    virtual void ExitShoot();
    virtual void EnterDash();
    virtual void ExitDash();
    virtual void EnterUltimate() {}
    virtual void ExitUltimate();
    virtual void EnterOtherSkill() {}
    virtual void ExitOtherSkill();
    virtual void EnterAttack(bool isPush, int index);
    virtual void ExitAttack();
    virtual void EnterPrepareDead();
    virtual void EnterWin();
    virtual void EnterTranformSkill();
    virtual void ExitTranformSkill() {}
    virtual void UpdateBuff() {}
    virtual void HitToIcreaseEnergy(float /*numberInc*/) {}
    virtual void EnterInitUltimate();
    virtual void ExitInitUltimate();
    virtual void EnterInitOtherSkill();
    virtual void ExitInitOtherSkill();
    virtual bool CanDash() { return false; }
    virtual bool CanUltilmate() { return false; }
    virtual bool CanAnotherSkill() { return false; }
    virtual bool CanTranformerSkill() { return false; }
    virtual void Skill1() {}
    virtual void Skill2() {}
    virtual void Skill3() {}
    virtual void Skill2Tuluc();
    virtual void Skill3Tuluc();

    // Binding and movement.
    void SetTargetTranform(engine::Transform* target, bool isShowArrow);
    void ChangeTarget(engine::Transform* target, bool isShowArrow);
    void ChangeTarget(engine::Transform* target);
    void MoveAnim(float horizontal, float verticle, bool isForward);
    void PlaySound(const std::string& clip, bool isLoop);
    void ZeroVelocity();
    void FreezeeControll();

    // Damage and reactions.
    float CaculatorDmgAtk();
    bool IsCritDmg();
    float CaculatorDmgSkill(int indexSkill);
    void HitKnock(float timeLock);
    void HitPush(float timeLock);
    void Hit(float timeLock);
    void HitLock(float timeLock);
    float TimeLoopHit() const { return timeFreezeeMove; }
    void EnterDead();
    void MoveCameraToWinner(engine::Transform* winner);

    // Energy, shots and transformation.
    void StartCoroutineShoot();
    void StopWaitShoot();
    std::string CurrentManaShoot() const;
    void DelayBuffMana() { isCanBuffMana = true; }
    void chuyenform();
    void AfterTranform();

    // Clip events of the attack clips; an attack state that is left also switches its box off.
    void OnAtkBox();
    void OffAtkBox();

    // A fighter that has won holds its pose, frozen and invulnerable, until the opponent's
    // revive ends the win. The ends of actions release control and damage only through
    // these, so none of them undoes the winner's freeze.
    bool HasWon() const { return isWinGame; }
    void ReleaseControl();
    void ReleaseDamage();

protected:
    // The player's version takes the stats' maximum only once the tutorial is done.
    virtual float MaxPower() const;
    void Freeze(float timeLock, const char* shake, float defaultStun, bool ghost);
    void SetGhost(bool on);
    void SetAnimInt(const char* name, int value);
    void ShakeCamera(const std::string& preset);
    void SetCameraBounds(bool on);
    static bool Playing(engine::ParticleSystem* particle);

private:
    // The rotation this fighter last set on its own transform, with the angles the
    // transform worked out from it (see TurnTo).
    engine::Quaternion turnedTo_{};
    engine::Vector3 turnedAngles_{};
    bool hasTurned_ = false;

    void UpdateDead();
    void FaceSide(engine::Vector3 localScale);
    void TurnTo(engine::Quaternion rotation);
    void KnockOut();
    void StopParticle(engine::ParticleSystem* particle);
    void HideChargeParticles();
    void ClearCinematics();
    void FormChange();
    bool FormReady() const;
    engine::Routine IeStartWait();
    engine::Routine IeLunge(engine::Vector3 from, engine::Vector3 to);
    engine::Routine IeFinaleCombo();
    engine::Routine IeResetShoot();
    engine::Routine IeDash();
    engine::Routine IeTranform();
    engine::Routine IeFormChangeWhenLoaded();
    engine::Routine IeSlowMotion();
    engine::Routine IeCameraToWinner(engine::Ref<engine::Transform> winner);
    engine::Routine IeAfterTranform();

    KeptFind<engine::CameraShake> cameraShake_;
    KeptFind<engine::CameraBounds> cameraBounds_;
    std::string formKey_;
    bool formChanged_ = false;
    bool formChangeWaiting_ = false;
};
