/*
 * Declares the computer fighter's guard state and its two deadlines, both in game time and set
 * anew on each entry.
 */
#pragma once

#include "fight/behaviours/npc/NpcBaseFMS.h"

// The guard: effective 0.06 s after entry, reconsidered every runStateTime.
class NpcDefenseFMS : public NpcBaseFMS {
public:
    float runStateTime = 0.5f;
    // When the need for the guard is next checked.
    float cacheTime = 0;
    float timeCanDefense = 0;
    // True once this entry has raised the guard.
    bool flag = false;
    void Configure(const engine::BehaviourFields& fields) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
};
