/*
 * Drives the energy charge through the fighter: EnterBuff on entry, UpdateBuff on each animator
 * update and ExitBuff on exit. The behaviour keeps no timer of its own.
 */
#include "fight/behaviours/PowerUpFMS.h"

#include "engine/anim/Animator.h"
#include "fight/BaseController.h"

void PowerUpFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) {
    BaseFMS::OnStateEnter(animator, stateInfo);
    if (!baseBehavior) return;
    baseBehavior->EnterBuff();
}

void PowerUpFMS::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&) {
    if (!baseBehavior) return;
    baseBehavior->UpdateBuff();
}

void PowerUpFMS::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&) {
    if (!baseBehavior) return;
    baseBehavior->ExitBuff();
}
