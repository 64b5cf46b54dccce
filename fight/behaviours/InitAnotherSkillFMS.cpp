/*
 * Runs the other skill's charge, with the skeleton taken off the game's time scale from entry to
 * exit.
 */
#include "fight/behaviours/InitAnotherSkillFMS.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "fight/BaseController.h"

void InitAnotherSkillFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) {
    BaseFMS::OnStateEnter(animator, stateInfo);
    if (!baseBehavior) return;
    // Set before the fighter's call, so the charge animation keeps moving if the clock is stopped.
    if (skeletonAnimation) skeletonAnimation->ignoreTimeScale = true;
    baseBehavior->EnterInitOtherSkill();
}

void InitAnotherSkillFMS::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&) {
    if (!baseBehavior) return;
    // Puts the skeleton back on game time; otherwise later animations would ignore slow motion
    // too.
    if (skeletonAnimation) skeletonAnimation->ignoreTimeScale = false;
    baseBehavior->ExitInitOtherSkill();
}
