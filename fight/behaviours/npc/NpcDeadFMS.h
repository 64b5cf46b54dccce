/*
 * Declares the computer fighter's fallen state, with no timer or camera call of its own.
 */
#pragma once

#include "fight/behaviours/npc/NpcBaseFMS.h"

// On the ground after a knock-out.
class NpcDeadFMS : public NpcBaseFMS {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
};
