#pragma once

#include "fight/behaviours/BaseFMS.h"

// The transformation; its routine gives the skeleton back to the game's clock.
class TranformModeFMS : public BaseFMS {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
};
