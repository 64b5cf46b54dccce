/*
 * Declares the charging state's behaviour, which needs the update callback as well as entry and
 * exit because charging goes on throughout the state.
 */
#pragma once

#include "fight/behaviours/BaseFMS.h"

// Charging energy while the power-up button is held.
class PowerUpFMS : public BaseFMS {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
};
