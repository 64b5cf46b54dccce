#pragma once

#include "fight/behaviours/npc/NpcBaseFMS.h"

// The ultimate's charge cinematic, animated while the time scale is 0.
class NpcInitUltimateFMS : public NpcBaseFMS {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
};
