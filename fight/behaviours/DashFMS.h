/*
 * Declares the state behaviour that reports a dash's start and end to the fighter.
 */
#pragma once

#include "fight/behaviours/BaseFMS.h"

// The dash.
class DashFMS : public BaseFMS {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
};
