/*
 * Starts the knock-out throw by playing its animation and then calling the fighter's
 * EnterPrepareDead.
 */
#include "fight/behaviours/PrepareDeadFMS.h"

#include "engine/anim/Animator.h"
#include "fight/BaseController.h"

void PrepareDeadFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) {
    BaseFMS::OnStateEnter(animator, stateInfo);
    if (!baseBehavior) return;
    baseBehavior->EnterPrepareDead();
}
