#pragma once

#include "fight/behaviours/npc/NpcBaseFMS.h"

// Idle: a skill that ended without its exit hook no longer blocks decisions.
class NpcIdleFMS : public NpcBaseFMS {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
};
