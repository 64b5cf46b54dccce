/*
 * Declares the entry hook that starts the winner's pose.
 */
#pragma once

#include "fight/behaviours/BaseFMS.h"

// The winner's pose.
class WinFMS : public BaseFMS {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
};
