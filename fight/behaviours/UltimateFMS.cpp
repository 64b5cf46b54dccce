/*
 * Brackets the ultimate's release: the animation starts, EnterUltimate takes over, and
 * ExitUltimate is called when the state is left.
 */
#include "fight/behaviours/UltimateFMS.h"

#include "engine/anim/Animator.h"
#include "fight/BaseController.h"

void UltimateFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) {
    BaseFMS::OnStateEnter(animator, stateInfo);
    if (!baseBehavior) return;
    baseBehavior->EnterUltimate();
}

void UltimateFMS::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&) {
    if (!baseBehavior) return;
    baseBehavior->ExitUltimate();
}
