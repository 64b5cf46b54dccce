/*
 * Declares the behaviour that hooks the start and end of the knock-out state, on top of
 * NpcBaseFMS.
 */
#pragma once

#include "fight/behaviours/npc/NpcBaseFMS.h"

// The knock-out fall.
class NpcPrepareDeadFMS : public NpcBaseFMS {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
};
