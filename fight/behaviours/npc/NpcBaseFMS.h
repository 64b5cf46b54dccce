#pragma once

#include "fight/behaviours/BaseFMS.h"

class NPCController;

// Base of the computer opponent's state behaviours: plays the state's animation on entry
// and, on the common exit, lets a danger start a reaction again.
class NpcBaseFMS : public BaseFMS {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;

protected:
    // The computer fighter on the animator's object; null on a player's animator.
    NPCController* npc = nullptr;
    void CommonExit();
};
