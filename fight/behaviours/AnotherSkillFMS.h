/*
 * Declares the state behaviour that tells the fighter when the other skill's release begins and
 * ends.
 */
#pragma once

#include "fight/behaviours/BaseFMS.h"

// The other skill's release.
class AnotherSkillFMS : public BaseFMS {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
};
