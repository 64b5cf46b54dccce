/*
 * Runs the transformation, with the skeleton set to ignore the time scale before
 * EnterTranformSkill is called.
 */
#include "fight/behaviours/TranformModeFMS.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "fight/BaseController.h"

void TranformModeFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) {
    BaseFMS::OnStateEnter(animator, stateInfo);
    if (!baseBehavior) return;
    if (skeletonAnimation) skeletonAnimation->ignoreTimeScale = true;
    baseBehavior->EnterTranformSkill();
}

void TranformModeFMS::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&) {
    if (!baseBehavior) return;
    // Unlike the charge states, this exit does not reset ignoreTimeScale; the fighter's
    // transformation routine does that.
    baseBehavior->ExitTranformSkill();
}
