/*
 * Drives the player's fighter from input through payment to display. Each frame OnUpdate reads the
 * stick and buttons; an accepted skill sets playerState and isUsingSkill, takes its price from
 * currentMana and sets an animator parameter, and the Exit handlers later put playerState back to
 * None. RefreshBars and RefreshSkills push the results to the HUD and do nothing without one.
 * OnAwake must run before the rest, since it finds the HUD and joystick and sets the maxima.
 * Survival upgrades are added up in the shared player record and recomputed from base values, so
 * they outlast a change of form.
 */
#include "fight/PlayerController.h"

#include <algorithm>

#include "core/ObjectPooling.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonGhost.h"
#include "engine/core/GameObject.h"
#include "engine/core/ResetHooks.h"
#include "engine/core/Time.h"
#include "engine/fx/CameraBounds.h"
#include "engine/fx/CinematicCamera.h"
#include "engine/fx/MultiTargetCamera.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/input/VariableJoystick.h"
#include "engine/input/VirtualInput.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/storage/PlayerPrefs.h"
#include "fight/FightServices.h"
#include "fight/PlayerUIInfor.h"
#include "fight/PowerBoostController.h"
#include "fight/SkillReadiness.h"
#include "flow/GameManager.h"

engine::Ref<PlayerController> PlayerController::THIS;

ENGINE_RESET_HOOK(PlayerController_THIS, [] { PlayerController::THIS.reset(); });

namespace {

using Input = engine::VirtualInput;

::UserEmpty* Record() { return ObjectPooling::THIS ? &ObjectPooling::THIS->UserEmpty : nullptr; }

}  // namespace

bool PlayerController::BoostedMode() {
    const FightServices::Mode mode = FightServices::FightMode();
    return mode == FightServices::Mode::StoryMode || mode == FightServices::Mode::VersusMode;
}

void PlayerController::OnAwake() {
    THIS = this;
    isCompleteTutorial = engine::PlayerPrefs::HasKey("Tutorial");
    SetGhost(false);
    currentMana = 0;
    playerUIInfor = engine::FindObjectOfType<PlayerUIInfor>();
    variableJoystick = engine::FindObjectOfType<engine::VariableJoystick>();
    if (auto* rig = engine::FindObjectOfType<engine::MultiTargetCamera>()) {
        cameraCinematics = rig->GetComponent<engine::CinematicCamera>();
    }
    // The tutorial runs on a fixed maximum of 400, which keeps its 350 energy step in UpdateBuff
    // within reach whatever the fighter's own maximum is.
    maxPower = isCompleteTutorial ? privateData.maxPower : 400.0f;
    if (isTransformMode) {
        if (!isCompleteTutorial) FightServices::TutorialStep("ConditionTransition");
        AfterTranform();
    } else {
        isRight = true;
        maxHealth = currentHealth = privateData.maxHp;
        // Half energy is the default. It is set before the boosts so that an earned energy boost
        // can replace it with a full bar.
        currentMana = maxPower * 0.5f;
        PowerBoostController* boost = ObjectPooling::PowerBoost.get();
        if (BoostedMode() && boost) {
            // The boosts work on a copy, so all four figures must be copied back. With maxHp 1000
            // and the health boost, both health figures return as 1300.
            PowerBoostController::Stats stats{inCreasedmgAtk, maxHealth, currentHealth, currentMana};
            boost->ApplyAtFightStart(stats, maxPower);
            inCreasedmgAtk = stats.inCreasedmgAtk;
            maxHealth = stats.maxHealth;
            currentHealth = stats.currentHealth;
            currentMana = stats.currentMana;
        }
        if (playerUIInfor) {
            playerUIInfor->StatValue(maxHealth, maxPower);
            playerUIInfor->ChangeValueHP(currentHealth);
            playerUIInfor->ChangeValueMP(currentMana);
        }
        if (FightServices::FightMode() == FightServices::Mode::Survival) TakeSurvivalBases();
    }
    // An eighth of the form's own maximum per second: 800 gives 100 a second, so outside the
    // tutorial an empty bar fills in 8 seconds. A survival upgrade raises maxPower but not this
    // rate, so filling then takes longer.
    speedPowerUp = privateData.maxPower * 0.125f;
}

// Must read privateData before an upgrade writes to it: atk and crit are overwritten with upgraded
// values, and bases taken from those would count the upgrades twice.
void PlayerController::TakeSurvivalBases() {
    atkBase = privateData.atk;
    critBase = privateData.crit;
    maxHealthBase = privateData.maxHp;
    maxMpBase = privateData.maxPower;
}

// Sets the figures of a new form from privateData, which must already hold that form's stats.
// percentHp is the health share to keep: maxHp 1000 with the health boost and 0.5 gives 650 of
// 1300.
void PlayerController::SetInfoTranform(float percentHp) {
    maxHealth = privateData.maxHp;
    PowerBoostController* boost = ObjectPooling::PowerBoost.get();
    if (BoostedMode() && boost) {
        PowerBoostController::Stats stats{inCreasedmgAtk, maxHealth, currentHealth, currentMana};
        boost->ApplyAfterTranform(stats);
        inCreasedmgAtk = stats.inCreasedmgAtk;
        maxHealth = stats.maxHealth;
    }
    currentMana = 0;
    if (isCompleteTutorial) maxPower = privateData.maxPower;
    // A form keeps the survival run's upgrades: its bases are its own stats, and the run's
    // upgrades apply to them again before its health is set.
    if (FightServices::FightMode() == FightServices::Mode::Survival) {
        TakeSurvivalBases();
        ReapplySurvivalUpgrades();
    }
    currentHealth = maxHealth * percentHp;
    if (playerUIInfor) {
        playerUIInfor->StatValue(maxHealth, maxPower);
        playerUIInfor->ChangeValueHP(currentHealth);
        playerUIInfor->ChangeValueMP(currentMana);
    }
    speedPowerUp = privateData.maxPower * 0.125f;
}

// Sets the health share and empties the energy; unlike SetInfoTranform it applies no boosts or
// upgrades and leaves maxPower as it is.
void PlayerController::SaveDataTransform(float percentHp) {
    maxHealth = privateData.maxHp;
    currentMana = 0;
    currentHealth = privateData.maxHp * percentHp;
    RefreshBars();
}

// ---- Every frame ----

void PlayerController::OnUpdate() {
    // isLockMove stops only the stick, while isFreezeeControll stops the buttons too. Clearing
    // both axes keeps the last direction from carrying on.
    if (isLockMove || isFreezeeControll || !variableJoystick) {
        horizontal = verticle = 0;
    } else {
        horizontal = variableJoystick->Horizontal();
        verticle = variableJoystick->Vertical();
    }
    if (!isFreezeeControll) {
        InputPowerUp();
        InputSkillShoot();
        InputCombo();
        // A shot accepted just above already blocks this group. Inside it, InputDefense and the
        // two skill methods test the flag again, because a dash accepted in the same frame sets it
        // too.
        if (!isUsingSkill) {
            InputDash();
            InputChangeTranform();
            InputDefense();
            InPutUltimate();
            InPutAnotherSkill();
        }
    }
    // Releases are handled outside the freeze test, so a charge or guard begun before a freeze can
    // still end when its button is let go.
    if (isPowerUp && Input::GetButtonUp("PowerUp")) {
        isPowerUp = false;
        if (animator) animator->SetBool("PowerUp", false);
    }
    if (Input::GetButtonUp("Defense")) SetAnimInt("Defense", 2);
    BaseController::OnUpdate();
}

void PlayerController::InputPowerUp() {
    // Reads the held state, so a charge can start without a new press once energy is missing. This
    // only enters the state; UpdateBuff adds the energy.
    if (!Input::GetButton("PowerUp") || isPowerUp || IsFullPower()) return;
    isPowerUp = true;
    if (rb) rb->velocity = engine::Vector2::zero();
    if (animator) animator->SetBool("PowerUp", true);
    playerState = PlayerState::PowerUp;
}

void PlayerController::InputSkillShoot() {
    if (!Input::GetButtonDown("Shoot") || isUsingSkill) return;
    if (!CanShoot()) {
        NotEnoughMana();
        return;
    }
    if (!isCompleteTutorial) FightServices::TutorialStep("ConditionKiBlast");
    // Charged for the same count that CanShoot tested, before StartCoroutineShoot runs: a cost of
    // 10 with a count of 3 takes 30.
    currentMana -= generalData->consumerMpShoot * static_cast<float>(currentNumberShoot);
    if (playerUIInfor) playerUIInfor->ChangeValueMP(currentMana);
    StartCoroutineShoot();
    if (playerUIInfor) playerUIInfor->CheckShootUI(true, CanShoot(), CurrentManaShoot());
    RefreshSkills();
    playerState = PlayerState::Shoot;
    isUsingSkill = true;
    if (rb) rb->velocity = engine::Vector2::zero();
    if (animator) {
        animator->SetTrigger("Shoot");
        animator->SetInteger("IndexShoot", indexShoot == 1 ? 0 : 3);
    }
}

void PlayerController::InputCombo() {
    if (!Input::GetButtonDown("Att")) return;
    if (rb) rb->velocity = engine::Vector2::zero();
    if (animator) {
        animator->SetBool("CanCombo", true);
        animator->SetFloat("Horizontal", 0);
        animator->SetFloat("Verticle", 0);
    }
}

void PlayerController::InputDash() {
    if (!Input::GetButtonDown("Dash") || isUsingSkill || isFreezeeControll) return;
    if (!CanDash()) {
        NotEnoughMana();
        return;
    }
    playerState = PlayerState::Dash;
    isUsingSkill = true;
    SetAnimInt("Dash", 1);
    currentMana -= generalData->consumerMpDash;
    RefreshBars();
    RefreshSkills();
}

void PlayerController::InputChangeTranform() {
    if (!Input::GetButtonDown("TranformMode")) return;
    if (!CanTranformerSkill()) {
        NotEnoughMana();
        return;
    }
    playerState = PlayerState::TranformMode;
    isUsingSkill = true;
    if (playerUIInfor) {
        playerUIInfor->DisableTranformBtn();
        playerUIInfor->TranformEffect();
    }
    // The whole bar is the price. RefreshSkills must follow the reset so that the buttons are
    // tinted for zero energy.
    currentMana = 0;
    RefreshSkills();
    RefreshBars();
    SetAnimInt("TranformMode", 1);
}

void PlayerController::InputDefense() {
    // Reads the held state, so guarding can start after another skill ends without a new press.
    // Guarding costs no energy, and OnUpdate ends it on release.
    if (!Input::GetButton("Defense") || isDefending || isUsingSkill) return;
    playerState = PlayerState::Def;
    SetAnimInt("Defense", 0);
}

void PlayerController::InPutUltimate() {
    if (!Input::GetButtonDown("Ultimate") || isUsingSkill || isFreezeeControll) return;
    if (!CanUltilmate()) {
        NotEnoughMana();
        return;
    }
    if (!isCompleteTutorial) FightServices::TutorialStep("ConditionUltimate");
    playerState = PlayerState::Ultimate;
    isUsingSkill = true;
    currentMana -= generalData->consumerMpUltimate;
    RefreshBars();
    RefreshSkills();
    SetAnimInt("Ultimate", 1);
}

void PlayerController::InPutAnotherSkill() {
    if (!Input::GetButtonDown("AnotherSkill") || isUsingSkill || isFreezeeControll) return;
    if (!CanAnotherSkill()) {
        NotEnoughMana();
        return;
    }
    if (!isCompleteTutorial) FightServices::TutorialStep("ConditionAnotherSkill");
    playerState = PlayerState::OtherSkill;
    isUsingSkill = true;
    currentMana -= generalData->consumerMpAnotherSkill;
    RefreshBars();
    RefreshSkills();
    SetAnimInt("AnotherSkill", 1);
}

void PlayerController::NotEnoughMana() {
    if (GameManager* manager = GameManager::THIS.get()) manager->ShowNotEnoughMana();
}

// ---- Checks ----

bool PlayerController::CanShoot() const {
    return currentMana >= generalData->consumerMpShoot * static_cast<float>(currentNumberShoot);
}
// The price tests include equality, so exactly enough energy is accepted.
bool PlayerController::CanDash() { return currentMana >= generalData->consumerMpDash; }
bool PlayerController::CanUltilmate() { return currentMana >= generalData->consumerMpUltimate; }
bool PlayerController::CanAnotherSkill() { return currentMana >= generalData->consumerMpAnotherSkill; }
bool PlayerController::CanTranformerSkill() { return currentMana >= maxPower; }

// ---- Hits and state exits ----

void PlayerController::GetHit(float dmg, bool knockBack, bool push, float timeLoopHit, bool isHitByCombo) {
    // Tested before the base handles the hit, so the step reflects the guard at the moment of
    // impact.
    if (!isCompleteTutorial && isDefending) FightServices::TutorialStep("ConditionBlock");
    BaseController::GetHit(dmg, knockBack, push, timeLoopHit, isHitByCombo);
    if (playerUIInfor) playerUIInfor->ChangeValueHP(currentHealth);
}

void PlayerController::EnterHit() {
    BaseController::EnterHit();
    // Cleared here as in the Exit handlers below: the computer opponent reads playerState, and a
    // value left behind would show it an action that has ended.
    playerState = PlayerState::None;
}

void PlayerController::ExitAttack() {
    BaseController::ExitAttack();
    playerState = PlayerState::None;
}

void PlayerController::ExitBuff() {
    BaseController::ExitBuff();
    playerState = PlayerState::None;
}

void PlayerController::ExitDash() {
    BaseController::ExitDash();
    playerState = PlayerState::None;
}

void PlayerController::ExitDefense() {
    BaseController::ExitDefense();
    playerState = PlayerState::None;
}

void PlayerController::ExitOtherSkill() {
    BaseController::ExitOtherSkill();
    playerState = PlayerState::None;
}

void PlayerController::ExitUltimate() {
    BaseController::ExitUltimate();
    playerState = PlayerState::None;
}

void PlayerController::ExitShoot() {
    BaseController::ExitShoot();
    playerState = PlayerState::None;
}

void PlayerController::ExitTranformSkill() {
    BaseController::ExitTranformSkill();
    playerState = PlayerState::None;
}

void PlayerController::ResetShoot() {
    if (playerUIInfor) playerUIInfor->CheckShootUI(false, CanShoot(), CurrentManaShoot());
}

// ---- Energy ----

void PlayerController::UpdateBuff() {
    if (!isCanBuffMana) return;
    if (!isCompleteTutorial) {
        // Steps are tested before this frame's energy is added, so one is reported on the call
        // after its level is reached, and again on later calls while the energy stays there.
        if (currentMana >= 350) FightServices::TutorialStep("ConditionPowerUp1");
        if (currentMana >= maxPower) FightServices::TutorialStep("ConditionPowerMax");
    }
    // The tutorial charges at three times the rate, so a speed of 100 gives 300 a second.
    currentMana += engine::Time::deltaTime() * speedPowerUp * (isCompleteTutorial ? 1.0f : 3.0f);
    if (currentMana >= maxPower) {
        currentMana = maxPower;
        // Ends the charge animation at a full bar; isPowerUp is left for the release in OnUpdate.
        if (animator) animator->SetBool("PowerUp", false);
    }
    RefreshBars();
    RefreshSkills();
}

void PlayerController::HitToIcreaseEnergy(float numberInc) {
    currentMana = std::min(currentMana + numberInc, maxPower);
    if (FightServices::FightMode() == FightServices::Mode::Survival) CaculatorDmgOfTheFury();
    RefreshBars();
    RefreshSkills();
}

void PlayerController::RefreshBars() {
    if (!playerUIInfor) return;
    playerUIInfor->ChangeValueHP(currentHealth);
    playerUIInfor->ChangeValueMP(currentMana);
}

// The flags are worked out from the current energy, so call this after currentMana has changed,
// not before.
void PlayerController::RefreshSkills() {
    if (!playerUIInfor) return;
    SkillReadiness readiness;
    readiness.canShoot = CanShoot();
    readiness.canDash = CanDash();
    readiness.canUltilmate = CanUltilmate();
    readiness.canAnotherSkill = CanAnotherSkill();
    readiness.canTranformerSkill = CanTranformerSkill();
    readiness.currentManaShoot = CurrentManaShoot();
    playerUIInfor->CheckSkillUI(readiness);
}

// ---- Revive ----

void PlayerController::RegenPercentHp(float percent) {
    isDead = false;
    if (rb) rb->constraints = engine::RigidbodyConstraints2D::None;
    if (parAwakening) parAwakening->Play();
    // The opponent is released as well; left frozen or untouchable, it could not go on with the
    // fight.
    if (BaseController* opponent = targetBase.get()) {
        opponent->canNotTakeDmg = false;
        opponent->isFreezeeControll = false;
    }
    isLockMove = false;
    isFreezeeControll = false;
    currentHealth = privateData.maxHp * percent;
    if (engine::CinematicCamera* cinematic = cameraCinematics.get()) cinematic->Stop();
    if (auto* bounds = engine::FindObjectOfType<engine::CameraBounds>()) bounds->useNumericBoundaries = true;
    if (playerUIInfor) {
        if (playerUIInfor->imgSliderRed) playerUIInfor->imgSliderRed->SetFillAmount(percent);
        playerUIInfor->ChangeValueHP(currentHealth);
    }
    if (capsultCollider) {
        capsultCollider->size = {0.3f, 1.7f};
        capsultCollider->offset = {0, 0};
    }
    if (rb) rb->bodyType = engine::RigidbodyType2D::Kinematic;
    StandUp();
    SetAnimInt("Dead", 0);
    if (BaseController* opponent = targetBase.get()) {
        if (opponent->animator) opponent->animator->SetInteger("Win", 0);
        opponent->isWinGame = false;
    }
    if (GameManager* manager = GameManager::THIS.get()) {
        if (manager->objLockController) manager->objLockController->SetActive(false);
        manager->isEndgame = false;
    }
}

// The revive's own additions, so that the fighter comes back able to act: its body meets
// hits as a trigger again, and whatever the knock-out cut short (a charge, a hit stun, a
// slide) no longer holds it. The state graph leaves the dead state on "Dead" = 0.
void PlayerController::StandUp() {
    if (capsultCollider) capsultCollider->isTrigger = true;
    isUsingSkill = false;
    isHitting = false;
    isDefending = false;
    ZeroVelocity();
    SetAnimInt("Hit", 0);
}

// ---- Survival upgrades ----

void PlayerController::ReapplySurvivalUpgrades() {
    const ::UserEmpty* record = Record();
    if (!record) return;
    // Computed from the bases, not from the current values, so repeating this does not compound.
    // Attack and the maxima scale, while crit is a plain sum: an attack of 100 with 0.3 gives 130.
    privateData.atk = atkBase * (1 + record->valueIncreaseAttack);
    privateData.crit = critBase + record->valueIncreaseCrit;
    maxHealth = maxHealthBase * (1 + record->valueIncreaseMaxHP);
    maxPower = maxMpBase * (1 + record->valueIncreaseMaxMP);
}

void PlayerController::IncreaseAtk(float value) {
    ::UserEmpty* record = Record();
    if (!record) return;
    // The total is kept in the record so that a new form can take it over. Two upgrades of 0.1 on
    // 100 give 120, not 121.
    record->valueIncreaseAttack += value;
    privateData.atk = atkBase * (1 + record->valueIncreaseAttack);
}

void PlayerController::IncreaseMaxHP(float value) {
    ::UserEmpty* record = Record();
    if (!record) return;
    record->valueIncreaseMaxHP += value;
    // Current health is not raised along with the maximum: 500 of 1000 becomes 500 of 1200 after
    // an upgrade of 0.2.
    maxHealth = maxHealthBase * (1 + record->valueIncreaseMaxHP);
    if (playerUIInfor) {
        playerUIInfor->StatValue(maxHealth, maxPower);
        playerUIInfor->ChangeValueHP(currentHealth);
    }
}

void PlayerController::IncreaseMaxMP(float value) {
    ::UserEmpty* record = Record();
    if (!record) return;
    record->valueIncreaseMaxMP += value;
    maxPower = maxMpBase * (1 + record->valueIncreaseMaxMP);
    if (playerUIInfor) {
        playerUIInfor->StatValue(maxHealth, maxPower);
        playerUIInfor->ChangeValueMP(currentMana);
    }
}

void PlayerController::IncreaseCrit(float value) {
    ::UserEmpty* record = Record();
    if (!record) return;
    record->valueIncreaseCrit += value;
    privateData.crit = critBase + record->valueIncreaseCrit;
}

void PlayerController::RecoveryHPLost(float value) {
    // The value is a share of the maximum: with 1000, 0.2 lifts 500 to 700, and 900 stops at 1000.
    currentHealth = std::min(currentHealth + maxHealth * value, maxHealth);
    if (playerUIInfor) playerUIInfor->ChangeValueHP(currentHealth);
}

void PlayerController::HpSteal(float dmg) {
    ::UserEmpty* record = Record();
    // Health at or below zero is refused, so a late hit cannot bring a knocked-out fighter back.
    if (!record || record->valueLifeSteal <= 0 || currentHealth <= 0) return;
    currentHealth = std::min(currentHealth + record->valueLifeSteal * dmg, maxHealth);
    if (playerUIInfor) playerUIInfor->ChangeValueHP(currentHealth);
}

void PlayerController::CaculatorDmgOfTheFury() {
    ::UserEmpty* record = Record();
    if (!record || record->valueNumberTheFury <= 0 || maxHealth <= 0) return;
    // The lost share of health is added to the upgrade factor: attack 100, upgrades 0.2 and 300 of
    // 1000 health give 100 * 1.9 = 190. valueNumberTheFury only switches this on; its size does
    // not matter.
    privateData.atk = atkBase * (record->valueIncreaseAttack + 1 + (maxHealth - currentHealth) / maxHealth);
}

// ---- Tutorial hand-over ----

void PlayerController::BeforeCompleteTut(engine::Vector3 position) {
    maxHealth = currentHealth = privateData.maxHp;
    // With the tutorial maximum of 400 this leaves 320, short of a transformation.
    currentMana = maxPower * 0.8f;
    RefreshBars();
    RefreshSkills();
    isFreezeeControll = true;
    transform->SetPosition(position);
    StartCoroutine(IeFaceRight());
}

engine::Routine PlayerController::IeFaceRight() {
    co_await engine::WaitForSeconds(0.05f);
    transform->SetLocalScale(engine::Vector3::one());
    transform->SetRotation(engine::Quaternion::identity());
}

void PlayerController::ReStartTutorial() {
    targetVelocity = engine::Vector3::zero();
    canNotTakeDmg = false;
    // Set in memory only; no key is stored here. From now on tutorial steps stop and charging
    // falls back to the normal rate, while maxPower keeps its value until SetInfoTranform.
    isCompleteTutorial = true;
    isFreezeeControll = false;
}
