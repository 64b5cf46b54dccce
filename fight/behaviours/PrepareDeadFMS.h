/*
 * Declares the entry hook that starts the knock-out throw.
 */
#pragma once

#include "fight/behaviours/BaseFMS.h"

// The knock-out throw.
class PrepareDeadFMS : public BaseFMS {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
};
