#pragma once

#include "fight/behaviours/BaseFMS.h"

// The hit state: ends the stun of the reaction just applied, in game time.
class HitFMS : public BaseFMS {
public:
    float timeHit = 0;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
};
