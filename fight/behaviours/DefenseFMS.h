#pragma once

#include "fight/behaviours/BaseFMS.h"

// The guard: it takes hold a moment after entry, once any slide has ended.
class DefenseFMS : public BaseFMS {
public:
    float time = 0.06f;
    float cacheTime = 0;
    bool flag = false;

    void Configure(const engine::BehaviourFields& fields) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
};
