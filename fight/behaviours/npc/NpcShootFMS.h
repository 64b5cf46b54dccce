#pragma once

#include "fight/behaviours/npc/NpcBaseFMS.h"

// A normal shot; the shot hook fires it, the exit returns the opponent to idle.
class NpcShootFMS : public NpcBaseFMS {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
};
