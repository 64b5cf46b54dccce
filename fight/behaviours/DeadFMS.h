#pragma once

#include "fight/behaviours/BaseFMS.h"

// Lying after the knock-out: the slow motion, then, for the player, the winner's camera shot.
class DeadFMS : public BaseFMS {
public:
    float timeDead = 0;
    float time = 0;
    bool flag = false;

    void Configure(const engine::BehaviourFields& fields) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
};
