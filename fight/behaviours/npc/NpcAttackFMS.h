#pragma once

#include "fight/behaviours/npc/NpcBaseFMS.h"

// One combo step: the range is watched for runStateTime, then the combo goes on or ends.
class NpcAttackFMS : public NpcBaseFMS {
public:
    bool isPushTarget = false;
    int indexCombo = 0;
    float runStateTime = 0.1f;
    float cacheTime = 0;
    bool isCanNextCombo = false;
    bool flag = false;
    void Configure(const engine::BehaviourFields& fields) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
};
