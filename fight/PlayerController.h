#pragma once

#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "fight/BaseController.h"

namespace engine {
class VariableJoystick;
}
class PlayerUIInfor;

// The player's fighter: reads the joystick and the fight buttons every frame, turns them
// into state-machine requests and pays their energy, keeps its half of the HUD current,
// applies the pre-fight boosts and carries the survival upgrades.
class PlayerController : public BaseController {
public:
    static engine::Ref<PlayerController> THIS;

    engine::Ref<engine::VariableJoystick> variableJoystick;
    engine::Ref<PlayerUIInfor> playerUIInfor;
    float maxPower = 0;
    float atkBase = 0;
    float critBase = 0;
    float maxHealthBase = 0;
    float maxMpBase = 0;

    void OnAwake() override;
    void ResetShoot() override;
    void OnUpdate() override;
    void GetHit(float dmg, bool isKnockBack, bool isPush, float timeLoopHit, bool isHitByCombo) override;
    void SetInfoTranform(float percentHp) override;
    void ExitBuff() override;
    void EnterHit() override;
    void ExitDefense() override;
    void ExitShoot() override;
    void ExitDash() override;
    void ExitUltimate() override;
    void ExitOtherSkill() override;
    void ExitAttack() override;
    void ExitTranformSkill() override;
    void UpdateBuff() override;
    void HitToIcreaseEnergy(float numberInc) override;
    bool CanDash() override;
    bool CanUltilmate() override;
    bool CanAnotherSkill() override;
    bool CanTranformerSkill() override;
    bool CanShoot() const;
    bool IsFullPower() const { return currentMana >= maxPower; }

    void InputPowerUp();
    void InputSkillShoot();
    void InputCombo();
    void InputDash();
    void InputChangeTranform();
    void InputDefense();
    void InPutUltimate();
    void InPutAnotherSkill();

    void SaveDataTransform(float percentHp);
    void RegenPercentHp(float percent);

    void IncreaseAtk(float value);
    void IncreaseMaxHP(float value);
    void IncreaseMaxMP(float value);
    void IncreaseCrit(float value);
    void RecoveryHPLost(float value);
    void HpSteal(float dmg);
    void CaculatorDmgOfTheFury();

    void BeforeCompleteTut(engine::Vector3 position);
    void ReStartTutorial();

protected:
    float MaxPower() const override { return maxPower; }

private:
    static bool BoostedMode();
    void TakeSurvivalBases();
    // The run's upgrades from the player record on the base values (a form taking over).
    void ReapplySurvivalUpgrades();
    void RefreshBars();
    void RefreshSkills();
    void NotEnoughMana();
    void StandUp();
    engine::Routine IeFaceRight();
};
