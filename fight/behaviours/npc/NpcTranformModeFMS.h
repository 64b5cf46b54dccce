#pragma once

#include "fight/behaviours/npc/NpcBaseFMS.h"

// The transformation, animated while the time scale is 0.
class NpcTranformModeFMS : public NpcBaseFMS {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
};
