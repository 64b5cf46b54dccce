/*
 * Runs the ultimate's charge between EnterInitUltimate and ExitInitUltimate, with the skeleton
 * playing in unscaled time meanwhile.
 */
#include "fight/behaviours/InitUltimateFMS.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "fight/BaseController.h"

void InitUltimateFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) {
    BaseFMS::OnStateEnter(animator, stateInfo);
    if (!baseBehavior) return;
    if (skeletonAnimation) skeletonAnimation->ignoreTimeScale = true;
    baseBehavior->EnterInitUltimate();
}

void InitUltimateFMS::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&) {
    if (!baseBehavior) return;
    // Undoes the entry's setting, so that the states that follow obey the game's time scale again.
    if (skeletonAnimation) skeletonAnimation->ignoreTimeScale = false;
    baseBehavior->ExitInitUltimate();
}
