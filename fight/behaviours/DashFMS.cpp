/*
 * Brackets a dash: entry plays the animation and hands over to the fighter's EnterDash, and exit
 * lets ExitDash end it.
 */
#include "fight/behaviours/DashFMS.h"

#include "engine/anim/Animator.h"
#include "fight/BaseController.h"

void DashFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) {
    BaseFMS::OnStateEnter(animator, stateInfo);
    if (!baseBehavior) return;
    baseBehavior->EnterDash();
}

void DashFMS::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&) {
    if (!baseBehavior) return;
    baseBehavior->ExitDash();
}
