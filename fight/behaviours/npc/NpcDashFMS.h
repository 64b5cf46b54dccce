#pragma once

#include "fight/behaviours/npc/NpcBaseFMS.h"

// A dash; the fighter base moves it.
class NpcDashFMS : public NpcBaseFMS {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
};
