/*
 * Plays the winner's animation and then calls the fighter's EnterWin; leaving the state needs no
 * call.
 */
#include "fight/behaviours/WinFMS.h"

#include "engine/anim/Animator.h"
#include "fight/BaseController.h"

void WinFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) {
    BaseFMS::OnStateEnter(animator, stateInfo);
    if (!baseBehavior) return;
    baseBehavior->EnterWin();
}
