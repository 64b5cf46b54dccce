#pragma once

#include "fight/behaviours/npc/NpcBaseFMS.h"

// Charging energy; reconsidered after a random part of the charge time.
class NpcPowerUpFMS : public NpcBaseFMS {
public:
    float timeOut = 0;
    float cacheTime = 0;
    bool flag = false;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
};
