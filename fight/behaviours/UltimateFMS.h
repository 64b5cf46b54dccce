/*
 * Declares the state behaviour that tells the fighter when the ultimate's release begins and ends.
 */
#pragma once

#include "fight/behaviours/BaseFMS.h"

// The ultimate's release.
class UltimateFMS : public BaseFMS {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
};
