#pragma once

#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/BehaviourFields.h"

namespace engine {

class Animator;

// Code attached to an animator state by name in the controller asset. Each animator
// makes one instance per state it is named on and keeps it for the animator's life, so
// fields cached on the first entry stay for later entries.
//
// Order across a transition taken in an animation step: OnStateExit of every behaviour
// of the old state, then OnStateEnter of every behaviour of the new state, each in the
// order the asset lists them. OnStateUpdate runs in each later step that takes no
// transition; the step that enters a state does not update it.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;

    // Called once, when the animator creates the instance, with the asset's values.
    virtual void Configure(const BehaviourFields& /*fields*/) {}

    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/) {}
};

}  // namespace engine
