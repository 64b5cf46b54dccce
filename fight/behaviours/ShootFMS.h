#pragma once

#include "fight/behaviours/BaseFMS.h"

// A normal shot; its index chooses the next shot's animation.
class ShootFMS : public BaseFMS {
public:
    int indexSkill = 0;

    void Configure(const engine::BehaviourFields& fields) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
};
