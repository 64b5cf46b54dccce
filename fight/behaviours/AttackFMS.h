#pragma once

#include "fight/behaviours/BaseFMS.h"

// A combo hit: the lunge on entry; on exit the combo window closes and the hit box goes off.
class AttackFMS : public BaseFMS {
public:
    bool isPushTarget = false;
    int indexCombo = 0;

    void Configure(const engine::BehaviourFields& fields) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
};
