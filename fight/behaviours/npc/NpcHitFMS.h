/*
 * Declares the hit state's hooks and the deadline they share.
 */
#pragma once

#include "fight/behaviours/npc/NpcBaseFMS.h"

// A hit reaction, released after the fighter's freeze time.
class NpcHitFMS : public NpcBaseFMS {
public:
    // Game time after which the hit may be released.
    float timeHit = 0;
    // Set once Hit was cleared; each entry resets it.
    bool flag = false;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
};
