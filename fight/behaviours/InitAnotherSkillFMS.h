#pragma once

#include "fight/behaviours/BaseFMS.h"

// The other skill's charge: the skeleton plays on while the game's clock stands still.
class InitAnotherSkillFMS : public BaseFMS {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
};
