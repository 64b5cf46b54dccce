/*
 * Runs the computer-controlled fighter: it takes stats and tuning for the match kind, then steps a
 * state machine each frame. A decision sets nextNpcState, GoNextState clears that state's latch or
 * animator parameter and makes it current, and RunAction carries it out. The latches keep a
 * started action from starting again on the following frames. When an animation ends, the Exit
 * hooks release the fighter and clear the state so a new decision can follow. Energy limits both
 * the draw and the actions, and the HUD is told of it when there is one.
 */
#include "fight/NPCController.h"

#include <algorithm>
#include <cmath>

#include "core/ObjectPooling.h"
#include "core/records/ElementDataCharacter.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/ResetHooks.h"
#include "engine/core/Time.h"
#include "engine/fx/CinematicCamera.h"
#include "engine/fx/MultiTargetCamera.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/storage/PlayerPrefs.h"
#include "fight/ComputerAI.h"
#include "fight/FakeRealAI.h"
#include "fight/FightLayers.h"
#include "fight/FightServices.h"
#include "fight/NpcDecisionDraw.h"
#include "fight/NpcUIInfor.h"
#include "fight/PlayerController.h"

// The opponent that woke last.
engine::Ref<NPCController> NPCController::THIS;

ENGINE_RESET_HOOK(NPCController_THIS, [] { NPCController::THIS.reset(); });

namespace {

using Mode = FightServices::Mode;

// Difficulties other than Easy, Normal and Hard get 1.5 by the default branch. The story, versus
// and tournament modes take their factor from here.
float DamageFor(ModeNpc mode) {
    switch (mode) {
        case ModeNpc::Easy:
            return 0.7f;
        case ModeNpc::Normal:
            return 1.0f;
        case ModeNpc::Hard:
            return 1.2f;
        default:
            return 1.5f;
    }
}

bool IsMove(NPCState s) { return s == NPCState::MoveFollow || s == NPCState::MoveDodge || s == NPCState::MoveFarAway; }

// Null without a hub, or with a logged error when the level index is out of range. The result
// points into the hub's own list, so it holds only as long as that list is unchanged.
const ElementStoryData* StoryLevel(const ObjectPooling* hub) {
    if (!hub) return nullptr;
    const auto& levels = hub->storyDataConstance.elementStoryData;
    const int index = hub->storyData.currentMapOpen;
    if (index < 0 || index >= static_cast<int>(levels.size())) {
        engine::Log::Error("Computer opponent: no story level " + std::to_string(index));
        return nullptr;
    }
    return &levels[index];
}

// This value sets the roll range of a draw and whether a danger gets an exact answer; without a
// hub it is 0.
int CurrentAI() { return ObjectPooling::THIS ? ObjectPooling::THIS->dataPVP.currentAI : 0; }

}  // namespace

// ---- Set-up ----

void NPCController::OnAwake() {
    // The order below matters: TakeStatsOfMode may replace privateData, and SetupDifficulty, the
    // energy marks and the HUD maxima are then worked out from the result.
    THIS = this;
    isFakeAIReal = FightServices::FightMode() == Mode::FakeAIReal;
    npcUIInfor = engine::FindObjectOfType<NpcUIInfor>();
    ObjectPooling* hub = ObjectPooling::THIS.get();
    const ElementDataCharacter* record = hub ? hub->GetDataCollectElementById(hub->idNpcChoose) : nullptr;
    if (record) elementData = *record;
    maxHealth = currentHealth = privateData.maxHp;
    TakeStatsOfMode();
    const float maxPower = privateData.maxPower;
    // An eighth of the maximum per second: with a maximum of 100 that is 12.5, so a charge from
    // empty takes 8 seconds.
    speedPowerUp = maxPower * 0.125f;
    SetupDifficulty();
    lowMana = maxPower / 5;
    mediumMana = maxPower * 0.5f;
    if (auto* rig = engine::FindObjectOfType<engine::MultiTargetCamera>()) {
        cameraCinematics = rig->GetComponent<engine::CinematicCamera>();
    }
    // Only the presence of the key counts, not its value. Before the tutorial is done the opponent
    // starts with 80 percent energy instead of half.
    const bool tutorialDone = engine::PlayerPrefs::HasKey("Tutorial");
    currentMana = maxPower * (tutorialDone ? 0.5f : 0.8f);
    // The maxima have to reach the HUD before the values, because the bars divide by them. Before
    // the tutorial is done the health maximum is the current health, so a tutorial opponent on
    // half health still shows a full bar.
    if (npcUIInfor) npcUIInfor->StatValue(tutorialDone ? privateData.maxHp : currentHealth, maxPower);
    if (isTransformMode) {
        if (npcUIInfor) {
            npcUIInfor->ChangeValueHP(currentHealth);
            npcUIInfor->ChangeValueMP(currentMana);
        }
        const Mode mode = FightServices::FightMode();
        if (mode != Mode::StoryMode && mode != Mode::Survival && mode != Mode::BossHun) AfterTranform();
        // Leaves before the step below restores full health, so a hunted boss keeps the health it
        // was saved with.
        return;
    }
    isRight = false;
    // When the tutorial has been done before, this undoes the half health that SetupDifficulty
    // gives in tutorial mode.
    if (tutorialDone) maxHealth = currentHealth = privateData.maxHp;
    if (npcUIInfor) {
        npcUIInfor->ChangeValueHP(currentHealth);
        npcUIInfor->ChangeValueMP(currentMana);
    }
}

// Story levels and hunted bosses bring stats of their own and start transformed.
void NPCController::TakeStatsOfMode() {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) return;
    const Mode mode = FightServices::FightMode();
    if (mode == Mode::StoryMode) {
        const ElementStoryData* level = StoryLevel(hub);
        if (!level) return;
        privateData = level->characterStoryData;
        // A transformed opponent leaves OnAwake early and misses its later health step, so its
        // health has to be taken from the level here.
        if (hub->idNpcChoose <= 98) {
            isTransformMode = true;
            maxHealth = currentHealth = privateData.maxHp;
        }
    } else if (mode == Mode::BossHun) {
        const auto& days = hub->bossData.listBossInWeakend;
        const int day = hub->UserEmpty.indexBossWeak;
        const int boss = hub->UserEmpty.indexBossHunting;
        // Both indexes come from the user's stored data. A pair outside the lists is logged, and
        // the opponent keeps its earlier stats and stays untransformed.
        if (day < 0 || day >= static_cast<int>(days.size()) || boss < 0 ||
            boss >= static_cast<int>(days[day].listPrivateBossData.size())) {
            engine::Log::Error("Computer opponent: no hunted boss " + std::to_string(day) + "/" + std::to_string(boss));
            return;
        }
        privateData = days[day].listPrivateBossData[boss];
        isTransformMode = true;
        maxHealth = privateData.maxHp;
        // The stored value is a fraction of 1, not a percentage: 0.4 with a maximum of 5000 starts
        // the boss at 2000.
        currentHealth = hub->UserEmpty.percentHpBossHunting * maxHealth;
    } else if (mode == Mode::Survival) {
        TakeSurvivalStats(*hub);
    }
}

// Picks the difficulty of the match kind and copies its tuning into paramForModeNpc. The damage
// factor stays 1 unless a case sets it, so survival and hunted bosses keep 1 whatever their
// difficulty. Without a hub or a matching entry an error is logged and the earlier tuning stays.
void NPCController::SetupDifficulty() {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    ModeNpc mode = ModeNpc::Easy;
    inCreasedmgAtk = 1;
    switch (FightServices::FightMode()) {
        case Mode::StoryMode:
            if (const ElementStoryData* level = StoryLevel(hub)) mode = level->modeNPC;
            inCreasedmgAtk = DamageFor(mode);
            break;
        case Mode::VersusMode:
            if (hub) mode = hub->UserEmpty.versusMode;
            inCreasedmgAtk = DamageFor(mode);
            break;
        case Mode::Tourament:
            if (hub) mode = hub->touramentData.currentDifficult;
            inCreasedmgAtk = DamageFor(mode);
            break;
        case Mode::Training:
            mode = ModeNpc::Training;
            break;
        case Mode::Tutorial:
            // The difficulty stays Easy here, so the tutorial uses the Easy tuning with a factor
            // and health of its own.
            inCreasedmgAtk = 0.5f;
            maxHealth = currentHealth = privateData.maxHp * 0.5f;
            break;
        case Mode::FakeAIReal:
            mode = ModeNpc::Real;
            break;
        case Mode::BossHun:
            mode = ModeNpc::Extreme;
            break;
        case Mode::Survival:
            if (hub) mode = hub->survivalData.GetModeNpc(hub->UserEmpty.roundSurvival);
            break;
        case Mode::None:
            // Without a match kind there is no difficulty to look up, so this returns before a
            // missing entry could be logged.
            return;
    }
    const ParamForModeNpc* param = hub ? hub->dataCharacter.GetParamModeNpc(mode) : nullptr;
    if (!param) {
        engine::Log::Error("Computer opponent: no tuning for difficulty " + std::to_string(static_cast<int>(mode)));
        return;
    }
    paramForModeNpc = *param;
}

// ---- Per-frame step and state switch ----

void NPCController::OnUpdate() {
    BaseController::OnUpdate();
    // The base step has already run by now; a dead, winning or tutorial-frozen opponent goes no
    // further and neither decides nor acts.
    if (isDead || isWinGame || isTutorialFreezee) return;
    // Before the tutorial is complete no decision is made, but CompleteState still runs, so a
    // state requested from elsewhere is carried out.
    if (isCompleteTutorial) {
        if (currentNpcState != NPCState::Thinking) {
            if (isFakeAIReal) {
                FakeRealAI::Decide(*this);
            } else {
                ComputerAI::Decide(*this);
            }
        } else if (flagThinking && engine::Time::time() > cacheTimeThinking) {
            flagThinking = false;
            BothStates(NPCState::None);
        }
    }
    CompleteState();
}

void NPCController::CompleteState() {
    if (isFreezeeControll) return;
    // Comes first, so a state decided in this frame also starts acting in it.
    GoNextState();
    RunAction();
}

// Writing both leaves GoNextState no change to see, so the entry resets are skipped. To enter a
// state with its resets, set nextNpcState alone.
void NPCController::BothStates(NPCState state) { currentNpcState = nextNpcState = state; }

void NPCController::GoNextState() {
    // Asking for the current state again changes nothing, so its latch stays set and the action is
    // not started twice.
    if (isFreezeeControll || nextNpcState == currentNpcState) return;
    switch (nextNpcState) {
        case NPCState::Thinking:
            flagThinking = false;
            break;
        case NPCState::MoveFollow:
        case NPCState::MoveDodge:
        case NPCState::MoveFarAway:
            flagMove = false;
            break;
        case NPCState::AttackCombo:
            animator->SetBool("CanCombo", false);
            break;
        case NPCState::Shoot:
            animator->ResetTrigger("Shoot");
            flagShoot = false;
            break;
        case NPCState::Ultimate:
            animator->SetInteger("Ultimate", 0);
            flagUltimate = false;
            break;
        case NPCState::OtherSkill:
            animator->SetInteger("AnotherSkill", 0);
            flagOtherSKill = false;
            break;
        case NPCState::PowerUp:
            animator->SetBool("PowerUp", false);
            flagPowerUp = false;
            break;
        case NPCState::Def:
            // Moves the parameter off 0, the value with which ActionDefense starts the guard.
            animator->SetInteger("Defense", 2);
            flagDefense = false;
            break;
        case NPCState::TranformMode:
            flagTranformMode = false;
            break;
        case NPCState::Dash:
            animator->SetInteger("Dash", 1);
            flagDash = false;
            break;
        case NPCState::None:
            break;
    }
    currentNpcState = nextNpcState;
}

void NPCController::RunAction() {
    switch (currentNpcState) {
        case NPCState::Thinking:
            ActionThinking();
            break;
        case NPCState::MoveFollow:
        case NPCState::MoveDodge:
        case NPCState::MoveFarAway:
            Move();
            break;
        case NPCState::AttackCombo:
            if (isFreezeeControll) break;
            // This state has no latch: for as long as it lasts, each frame stops the fighter and
            // raises CanCombo again.
            ZeroVelocity();
            animator->SetBool("CanCombo", true);
            horizontal = verticle = 0;
            break;
        case NPCState::Shoot:
            ActionShoot();
            break;
        case NPCState::Ultimate:
            // The latch goes by reference, so ActionSkill sets the flag of this very skill.
            ActionSkill("Ultimate", flagUltimate, generalData->consumerMpUltimate);
            break;
        case NPCState::OtherSkill:
            ActionSkill("AnotherSkill", flagOtherSKill, generalData->consumerMpAnotherSkill);
            break;
        case NPCState::PowerUp:
            if (!flagPowerUp) {
                flagPowerUp = true;
                animator->SetBool("PowerUp", true);
            }
            break;
        case NPCState::Def:
            ActionDefense();
            break;
        case NPCState::TranformMode:
            ActionTranform();
            break;
        case NPCState::Dash:
            ActionDash();
            break;
        case NPCState::None:
            break;
    }
}

// ---- State actions ----

void NPCController::ActionThinking() {
    // The end of the pause is drawn once per entry; drawing it each frame would keep pushing it
    // back.
    if (flagThinking) return;
    flagThinking = true;
    // A negative setting counts as 0. The pause is drawn from the upper half of the range: a
    // maximum of 2 seconds gives 1 to 2.
    const float maxTime = std::max(paramForModeNpc.maxTimeThinking, 0.0f);
    cacheTimeThinking = engine::Time::time() + engine::Random::Range(maxTime * 0.5f, maxTime);
}

void NPCController::ActionShoot() {
    // A refused shot leaves both the state and the latch as they are, so the next frame tries
    // again unless a decision changes the state.
    if (flagShoot || !CanShoot() || isUsingSkill) return;
    flagShoot = true;
    isUsingSkill = true;
    animator->SetTrigger("Shoot");
    animator->SetInteger("IndexShoot", 0);
    // The whole volley is paid at once: 3 shots at 10 each take 30, the same amount CanShoot asks
    // for. Before the tutorial is complete shots cost nothing, though CanShoot still wants that
    // energy to be there.
    if (isCompleteTutorial) Pay(generalData->consumerMpShoot * currentNumberShoot);
    StartCoroutineShoot();
    RefreshEnergy();
    ZeroVelocity();
    indexShoot = 0;
}

// Common start of the ultimate and the other skill. The latch closes only when the skill really
// starts, so a refused one is tried again on the next frame.
void NPCController::ActionSkill(const char* parameter, bool& latch, float cost) {
    if (latch) return;
    // Compared as text, because comparing the two pointers would only compare addresses.
    const bool can = std::string_view(parameter) == "Ultimate" ? CanUltilmate() : CanAnotherSkill();
    if (!can || isUsingSkill) return;
    latch = true;
    isUsingSkill = true;
    animator->SetInteger(parameter, 1);
    Pay(cost);
    RefreshEnergy();
}

void NPCController::ActionDefense() {
    if (flagDefense || isFreezeeControll || isUsingSkill) {
        // While a skill runs, the guard itself included, the state is left alone. Once
        // isUsingSkill has been cleared, or when control is frozen, the guard cannot go on and a
        // new decision is needed.
        if (!isUsingSkill) BothStates(NPCState::None);
        return;
    }
    flagDefense = true;
    isUsingSkill = true;
    animator->SetInteger("Defense", 0);
}

void NPCController::ActionTranform() {
    if (flagTranformMode) return;
    if (!CanTranformMode() || isTransformMode) {
        flagTranformMode = false;
        // Cleared before the draw, so that an action drawn from row 5 counts as a change and gets
        // its entry resets.
        currentNpcState = NPCState::None;
        ChangeState(5);
        return;
    }
    currentMana = 0;
    RefreshEnergy();
    if (npcUIInfor) npcUIInfor->TranformEffect();
    animator->SetInteger("TranformMode", 1);
    flagTranformMode = false;
    // Thinking holds back further decisions until a newly drawn pause has passed.
    BothStates(NPCState::Thinking);
}

void NPCController::ActionDash() {
    if (!flagDash && CanDash() && !isUsingSkill && !isFreezeeControll) {
        isUsingSkill = true;
        flagDash = true;
        animator->SetInteger("Dash", 1);
        if (isCompleteTutorial) Pay(generalData->consumerMpDash);
        RefreshEnergy();
    } else if (!isUsingSkill) {
        // The dash was refused or is already over, so another decision may follow. While a skill
        // runs, the dash included, neither branch is taken and the state stays.
        BothStates(NPCState::None);
    }
}

void NPCController::Move() {
    const engine::Vector3 self = transform->position();
    // The vertical direction is picked once per move. Picking it each frame would turn a dodge
    // around whenever the fighter crossed the target's height.
    if (!flagMove) {
        flagMove = true;
        directionMoveDodge = self.y < savePosTarget.y ? 1.0f : -1.0f;
    }
    if (isFreezeeControll) {
        horizontal = verticle = 0;
    } else {
        const engine::Vector2 toTarget{savePosTarget.x - self.x, savePosTarget.y - self.y};
        if (currentNpcState == NPCState::MoveFollow) {
            const engine::Vector2 n = toTarget.normalized();
            horizontal = n.x;
            verticle = n.y;
        } else if (currentNpcState == NPCState::MoveDodge) {
            // A dodge goes at right angles to the line to the target. With the target 3 to the
            // right and 4 up, p is (-0.8, 0.6); the fighter is below it, so the direction is 1 and
            // verticle is 0.6.
            const engine::Vector2 p = engine::Vector2{-toTarget.y, toTarget.x}.normalized();
            horizontal = p.x;
            verticle = directionMoveDodge * p.y;
        } else {
            const engine::Vector2 n = (engine::Vector2{0, 0} - toTarget).normalized();
            horizontal = n.x;
            // The vertical part is drawn anew each frame. With the target 3 to the right and 4 up,
            // n is (-0.6, -0.8), so horizontal is -0.6 and verticle falls between -0.8 and 0.
            verticle = n.y * engine::Random::Range(0.0f, directionMoveDodge);
        }
    }
    if (IsDangerAttack()) {
        flagMove = false;
        flagChangeState = false;
        // Only the request is set, so the move ends at the next GoNextState and the input worked
        // out above still stands for this frame.
        nextNpcState = NPCState::None;
    }
}

// Energy stops at 0, so a cost above what is left does not turn it negative.
void NPCController::Pay(float cost) { currentMana = std::max(currentMana - cost, 0.0f); }

void NPCController::RefreshEnergy() {
    if (npcUIInfor) npcUIInfor->ChangeValueMP(currentMana);
}

// ---- The weighted draw and the exact answer ----

void NPCController::ChangeState(int row) {
    // Draws the next state from one row of the decision table: a roll picks a band, and a band
    // whose state cannot be used now is rolled again.
    const MakeDecision* decision = paramForModeNpc.decisionData.GetRow(row);
    if (!decision) {
        engine::Log::Error("Computer opponent: the decision table has no row " + std::to_string(row));
        return;
    }
    // The number of draws is limited, because a row whose states all fail their checks, as may
    // happen with no energy, would otherwise roll for ever.
    for (int draw = 0; draw < NpcDecisionDraw::kMaxDraws; ++draw) {
        if (isFreezeeControll) return;
        const int roll = engine::Random::Range(0, NpcDecisionDraw::RollRange(isFakeAIReal, CurrentAI()));
        const ConditionDecision* band = decision->FindCondition(static_cast<float>(roll));
        // A roll that falls in no band leaves the earlier request standing.
        if (!band) return;
        bool passes = true;
        switch (band->npcState) {
            case NPCState::Shoot:
                passes = CanShoot();
                break;
            case NPCState::Ultimate:
                passes = CanUltilmate();
                break;
            case NPCState::OtherSkill:
                passes = CanAnotherSkill();
                break;
            case NPCState::Dash:
                passes = CanDash();
                break;
            case NPCState::PowerUp:
                // An exact comparison works here because UpdateBuff and HitToIcreaseEnergy set a
                // full bar to maxPower itself.
                passes = currentMana != privateData.maxPower;
                break;
            case NPCState::TranformMode:
                passes = currentMana >= privateData.maxPower && CanTranformMode();
                break;
            default:
                break;
        }
        if (passes) {
            nextNpcState = band->npcState;
            return;
        }
    }
    engine::Log::Error("Computer opponent: decision row " + std::to_string(row) + " offered no usable state");
    // Thinking gives a pause before the next decision instead of a failing draw on each frame.
    nextNpcState = NPCState::Thinking;
}

bool NPCController::IsExactAction() const { return NpcDecisionDraw::IsExact(CurrentAI()); }

bool NPCController::CheckShouldBeDefense() const {
    // A shot, a skill or an attack box close by, or a player in the middle of a skill, is answered
    // as IsExactAction says, before mere closeness is looked at.
    if (IsDangerShoot() || IsDangerSkill() || IsDangerPlayerCombo() || IsPlayerSkilling()) return IsExactAction();
    if (IsDangerAttack()) {
        if (TargetState() == PlayerState::AttackCombo) return IsExactAction();
        // A player who is near but not in a combo is answered with a guard one time in five. Each
        // call rolls again, so frequent calls make a guard likelier over time.
        return engine::Random::Range(0.0f, 100.0f) < 20;
    }
    return false;
}

void NPCController::IsInputShoot() {
    // Without the energy for a volley the earlier request stands.
    if (CanShoot()) nextNpcState = NPCState::Shoot;
}

// ---- Hooks of the state behaviours ----

float NPCController::OnStateMove() const {
    switch (currentNpcState) {
        case NPCState::MoveFollow:
            return paramForModeNpc.maxTimeMoveFollow;
        case NPCState::MoveDodge:
            return paramForModeNpc.maxTimeMoveDodge;
        case NPCState::MoveFarAway:
            return paramForModeNpc.maxTimeMoveFarAway;
        default:
            return 0;
    }
}

void NPCController::OnExitMove() {
    horizontal = verticle = 0;
    flagMove = false;
    // Another state may already be current when the move animation ends; it must not be wiped.
    if (IsMove(currentNpcState)) BothStates(NPCState::None);
}

void NPCController::OutAttacking() {
    // With CanCombo still raised the combo goes on, so the state is kept.
    if (!animator->GetBool("CanCombo")) BothStates(NPCState::None);
}

void NPCController::ExitAttack() {
    BaseController::ExitAttack();
    BothStates(NPCState::None);
}

void NPCController::ExitShoot() {
    indexShoot = 0;
    // The latch stays closed until GoNextState opens it on the next entry into Shoot.
    flagShoot = true;
    isCanNextShoot = false;
    BothStates(NPCState::None);
    isLockMove = isUsingSkill = false;
}

void NPCController::ExitUltimate() {
    BaseController::ExitUltimate();
    animator->SetInteger("Ultimate", 0);
    flagUltimate = false;
    currentNpcState = NPCState::None;
}

void NPCController::ExitOtherSkill() {
    BaseController::ExitOtherSkill();
    animator->SetInteger("AnotherSkill", 0);
    flagOtherSKill = false;
    currentNpcState = NPCState::None;
}

void NPCController::ExitBuff() {
    BaseController::ExitBuff();
    BothStates(NPCState::None);
    flagPowerUp = false;
}

// Not the base's: a hit on this side also ends a pending ultimate and the combo request.
void NPCController::ExitHit() {
    // While the animator's Hit is not 0 nothing is released; that is left to a later call.
    if (animator->GetInteger("Hit") != 0) return;
    ReleaseControl();
    isHitting = flagUltimate = isLockMove = isUsingSkill = false;
    SetGhost(false);
    isDefending = isKnockPush = isKnockBack = false;
    animator->SetBool("CanCombo", false);
    ZeroVelocity();
    if (isTutorialFreezee) {
        // OnUpdate returns early while the tutorial freeze lasts, so this pause does not run out
        // until the freeze is lifted.
        BothStates(NPCState::Thinking);
        FightServices::TutorialStep("ConditionAttack");
    } else {
        BothStates(NPCState::None);
    }
}

void NPCController::GetHit(float dmg, bool knockBack, bool push, float timeLoopHit, bool isHitByCombo) {
    // Without this check a dead opponent would still raise the combo display.
    if (isDead) return;
    BaseController::GetHit(dmg, knockBack, push, timeLoopHit, isHitByCombo);
    if (npcUIInfor) {
        npcUIInfor->ChangeValueHP(currentHealth);
        npcUIInfor->ShowCombo();
    }
}

void NPCController::SetInfoTranform(float percentHp) {
    currentMana = 0;
    const float maxHp = privateData.maxHp;
    // Until the tutorial is complete the maximum is 30 percent: 1000 becomes 300, and a percentHp
    // of 0.5 then gives 150 health. The flag is read here before it is set below, so a later call
    // uses the full maximum.
    maxHealth = isCompleteTutorial ? maxHp : maxHp * 0.3f;
    currentHealth = maxHealth * percentHp;
    isCompleteTutorial = true;
    if (npcUIInfor) {
        npcUIInfor->StatValue(maxHealth, privateData.maxPower);
        npcUIInfor->ChangeValueHP(currentHealth);
        npcUIInfor->ChangeValueMP(currentMana);
    }
    speedPowerUp = privateData.maxPower * 0.125f;
}

void NPCController::ExitDefense() {
    BaseController::ExitDefense();
    flagDefense = false;
    BothStates(NPCState::None);
}

void NPCController::ExitDash() {
    BaseController::ExitDash();
    flagDash = false;
    BothStates(NPCState::None);
}

// ---- Energy ----

void NPCController::UpdateBuff() {
    currentMana += speedPowerUp * engine::Time::deltaTime();
    if (currentMana >= privateData.maxPower) {
        currentMana = privateData.maxPower;
        // Only the animator is told that the bar is full; the state itself ends in ExitBuff.
        animator->SetBool("PowerUp", false);
    }
    RefreshEnergy();
}

void NPCController::HitToIcreaseEnergy(float numberInc) {
    currentMana = std::min(currentMana + numberInc, privateData.maxPower);
    RefreshEnergy();
    if (FightServices::FightMode() == Mode::Survival) {
        // The player is passed the full amount, not just the part that fitted under the energy
        // maximum.
        if (PlayerController* survivor = PlayerController::THIS.get()) survivor->HpSteal(numberInc);
    }
}

// ---- Costs, ranges and dangers ----

bool NPCController::CanShoot() const {
    return !isUsingSkill && currentMana >= generalData->consumerMpShoot * currentNumberShoot;
}

bool NPCController::CanDash() { return !isUsingSkill && currentMana >= generalData->consumerMpDash; }

bool NPCController::CanUltilmate() { return !isUsingSkill && currentMana >= generalData->consumerMpUltimate; }

bool NPCController::CanAnotherSkill() { return !isUsingSkill && currentMana >= generalData->consumerMpAnotherSkill; }

bool NPCController::CanTranformMode() const {
    const Mode mode = FightServices::FightMode();
    // Story levels and hunted bosses have their form settled together with their stats, so they do
    // not transform during the fight.
    if (mode == Mode::StoryMode || mode == Mode::BossHun || isTransformMode) return false;
    // Ids from 199 on are campaign enemies, as FighterTemplates::kFirstCampaignId has it, and stay
    // as they are.
    if (ObjectPooling::THIS && ObjectPooling::THIS->idNpcChoose > 198) return false;
    if (elementData.tranformState == TranformState::CanNotTranform) return false;
    // A full bar is needed, because ActionTranform spends all of it.
    return currentMana >= privateData.maxPower;
}

// Measured in the x-y plane to savePosTarget, the point Move also steers by, so ranges and
// movement agree.
float NPCController::Distance() const {
    const engine::Vector3 self = transform->position();
    return engine::Vector2{savePosTarget.x - self.x, savePosTarget.y - self.y}.magnitude();
}

bool NPCController::IsInRangeAttack() const { return Distance() < paramForModeNpc.rangeAttack; }

bool NPCController::IsDangerAttack() const { return Distance() < paramForModeNpc.rangeDangerComboAtk; }

bool NPCController::Overlaps(const std::string& layer, float radius, const char* name) const {
    const int index = FightLayers::Layer(layer);
    if (index < 0) {
        // Asked every frame: the fault is told once per opponent and layer.
        if (unknownLayers_.insert(layer).second) {
            engine::Log::Error("Computer opponent: the physics layer \"" + layer +
                               "\" is not registered; its danger is never seen");
        }
        return false;
    }
    const engine::Vector3 self = transform->position();
    // The query takes a bit mask, not a layer number: layer 12 becomes 1 << 12, or 4096.
    engine::Collider2D* hit = engine::Physics2D::OverlapCircle({self.x, self.y}, radius, 1 << index);
    return hit && (!name || hit->gameObject->name == name);
}

bool NPCController::IsDangerShoot() const {
    // Shots of both sides share one layer, so the object's name has to tell the player's apart.
    return Overlaps(FightLayers::Shoot, paramForModeNpc.rangeDangerShoot, "OfPlayer");
}

bool NPCController::IsDangerSkill() const {
    // This layer holds one side's skills only, so no name is needed.
    return Overlaps(FightLayers::SkillPlayer, paramForModeNpc.rangeDangerSkill, nullptr);
}

bool NPCController::IsDangerPlayerCombo() const {
    // Looks within half the combo danger range: a range of 3 searches a radius of 1.5.
    return Overlaps(FightLayers::AttBoxPlayer, paramForModeNpc.rangeDangerComboAtk * 0.5f, nullptr);
}

// Without a target the answer is None, so neither a combo nor a skill is seen.
PlayerState NPCController::TargetState() const { return targetBase ? targetBase->playerState : PlayerState::None; }

bool NPCController::IsPlayerSkilling() const {
    const PlayerState s = TargetState();
    return s == PlayerState::Ultimate || s == PlayerState::OtherSkill;
}

// ---- Tutorial ----

void NPCController::BeforeCompleteTut(engine::Vector3 position) {
    BothStates(NPCState::None);
    // The same 30 percent that SetInfoTranform uses before the tutorial is complete.
    maxHealth = currentHealth = privateData.maxHp * 0.3f;
    if (npcUIInfor) npcUIInfor->StatValue(maxHealth, privateData.maxPower);
    // Keeps CompleteState from entering or running states during this part of the tutorial.
    isFreezeeControll = true;
    transform->SetPosition(position);
    StartCoroutine(IeFaceLeft());
}

engine::Routine NPCController::IeFaceLeft() {
    co_await engine::WaitForSeconds(0.05f);
    transform->SetLocalScale(localScaleLeft);
    transform->SetEulerAngles(rotationRight);
}

// The match controller has already held the fight for its intro: the tutorial lets go of
// the opponent at once, and it fights after its one second of release.
void NPCController::RestartTutorial() {
    isTutorialFreezee = false;
    // From here OnUpdate asks for decisions again, but CompleteState carries none out as long as
    // isFreezeeControll is set.
    isCompleteTutorial = true;
    StartCoroutine(IeRestartTutorial());
}

engine::Routine NPCController::IeRestartTutorial() {
    co_await engine::WaitForSeconds(1);
    ReleaseControl();
}

// ---- Boss hunt ----

float NPCController::HealthFraction() const { return maxHealth > 0 ? currentHealth / maxHealth : 0.0f; }

int NPCController::PercentHpRemaining() {
    const int remaining = static_cast<int>(std::nearbyint(HealthFraction() * 100));
    if (remaining != 0) return remaining;
    ObjectPooling* hub = ObjectPooling::THIS.get();
    const bool alive = currentHealth > 0;
    if (hub) {
        hub->UserEmpty.percentHpBossHunting = alive ? 0.01f : 0.0f;
        hub->SaveUserEmpty();
    }
    return alive ? 1 : 0;
}

int NPCController::PercentHpYourDmg() const {
    const float saved = ObjectPooling::THIS ? ObjectPooling::THIS->UserEmpty.percentHpBossHunting : 1.0f;
    // Damage is the stored fraction less the present one: 0.8 stored and 0.55 left give 25. Read
    // it before PercentHpRemaining, which can overwrite the stored fraction; without a hub the
    // fight counts from full health.
    const int taken = static_cast<int>(std::nearbyint((saved - HealthFraction()) * 100));
    // Rounding is corrected at both ends: 99.6 percent taken from a living boss reads 99, and 0 is
    // returned only for a boss at full health.
    if (taken == 100 && currentHealth > 0) return 99;
    if (taken == 0 && currentHealth < maxHealth) return 1;
    return taken;
}
