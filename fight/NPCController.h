#pragma once

#include <set>
#include <string>

#include "core/records/ElementDataCharacter.h"
#include "core/tuning/ParamForModeNpc.h"
#include "engine/core/Object.h"
#include "fight/BaseController.h"
#include "fight/NPCState.h"

class NpcUIInfor;
class ObjectPooling;

// The computer opponent: a small machine of NPCState values. Each frame the decision step
// (ComputerAI, or FakeRealAI in PVP) may name the next state; the state switch enters it
// and runs its action by setting the same animator parameters the player's buttons set.
// The animator's state behaviours report back through the Exit hooks, which return the
// machine to None.
class NPCController : public BaseController {
public:
    static engine::Ref<NPCController> THIS;

    ParamForModeNpc paramForModeNpc;
    float lowMana = 0;
    float mediumMana = 0;
    float cacheTimeThinking = 0;
    bool flagUltimate = false;
    bool flagOtherSKill = false;
    bool flagTranformMode = false;
    bool flagThinking = false;
    bool flagShoot = false;
    bool flagPowerUp = false;
    bool flagDefense = false;
    bool flagMove = false;
    bool flagDash = false;
    // A danger reaction is under way; cleared when the next animator state ends.
    bool flagChangeState = false;
    float directionMoveDodge = 1;
    NPCState currentNpcState = NPCState::Thinking;
    NPCState nextNpcState = NPCState::Thinking;
    bool isTutorialFreezee = false;
    // A copy: the hub's collection list may be read anew while the fight runs.
    ElementDataCharacter elementData;
    bool isFakeAIReal = false;
    engine::Ref<NpcUIInfor> npcUIInfor;

    void OnAwake() override;
    void OnUpdate() override;
    void GetHit(float dmg, bool isKnockBack, bool isPush, float timeLoopHit, bool isHitByCombo) override;
    void SetInfoTranform(float percentHp) override;
    void ExitBuff() override;
    void ExitHit() override;
    void ExitDefense() override;
    void ExitShoot() override;
    void ExitDash() override;
    void ExitUltimate() override;
    void ExitOtherSkill() override;
    void ExitAttack() override;
    void UpdateBuff() override;
    void HitToIcreaseEnergy(float numberInc) override;
    bool CanDash() override;
    bool CanUltilmate() override;
    bool CanAnotherSkill() override;
    // The tutorial's last fight: placed facing left at half-hidden health, then released.
    void BeforeCompleteTut(engine::Vector3 position);
    void RestartTutorial();
    // Boss hunt: the health left, and the share of the boss's health taken in this fight,
    // in whole percent.
    int PercentHpRemaining();
    int PercentHpYourDmg() const;
    // Survival: the fallen opponent brings the next one and then goes.
    void NextCharacterSurvival();

    // The state switch: enter nextNpcState when it differs, then run the current action.
    void CompleteState();
    // The weighted draw over one decision row.
    void ChangeState(int row);

    // Called by the state behaviours.
    float OnStateMove() const;
    void OnExitMove();
    float OnStatePowerUp() const { return paramForModeNpc.maxTimePowerUp; }
    void OutAttacking();
    void OutFlagState() { flagChangeState = false; }
    void IsInputShoot();
    bool IsExactAction() const;
    bool CheckShouldBeDefense() const;

    // Costs, ranges and dangers.
    bool CanShoot() const;
    bool CanTranformMode() const;
    bool IsInRangeAttack() const;
    bool IsDangerAttack() const;
    bool IsDangerShoot() const;
    bool IsDangerSkill() const;
    bool IsDangerPlayerCombo() const;
    bool IsPlayerSkilling() const;
    bool IsLowMana() const { return currentMana < lowMana; }
    bool IsMediumMana() const { return currentMana >= lowMana && currentMana < mediumMana; }
    PlayerState TargetState() const;

protected:
    float MaxPower() const override { return privateData.maxPower; }

private:
    void TakeStatsOfMode();
    void TakeSurvivalStats(const ObjectPooling& hub);
    // Pools the next survival opponent's effects and marks those the player does not use.
    void CreateEffectNpcNew(ObjectPooling& hub);
    engine::Routine IeNextCharacterSurvival();
    void SetupDifficulty();
    void GoNextState();
    void BothStates(NPCState state);
    void RunAction();
    void ActionThinking();
    void ActionShoot();
    void ActionSkill(const char* parameter, bool& latch, float cost);
    void ActionDefense();
    void ActionTranform();
    void ActionDash();
    void Move();
    void Pay(float cost);
    void RefreshEnergy();
    float Distance() const;
    // Zero for a fighter without a health maximum.
    float HealthFraction() const;
    engine::Routine IeFaceLeft();
    engine::Routine IeRestartTutorial();
    bool Overlaps(const std::string& layer, float radius, const char* name) const;

    mutable std::set<std::string> unknownLayers_;
};
