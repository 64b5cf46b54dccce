/*
 * Declares the behaviour whose enter and exit hooks bracket the other skill's release, on top of
 * NpcBaseFMS.
 */
#pragma once

#include "fight/behaviours/npc/NpcBaseFMS.h"

// The other skill's release.
class NpcOtherSkillFMS : public NpcBaseFMS {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
};
