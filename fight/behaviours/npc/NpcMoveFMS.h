#pragma once

#include "fight/behaviours/npc/NpcBaseFMS.h"

// A walk of the move states: ends in attack range or after a random part of its maximum time.
class NpcMoveFMS : public NpcBaseFMS {
public:
    float timeMaxCanMove = 0;
    float cacheTime = 0;
    bool flagMove = false;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
};
