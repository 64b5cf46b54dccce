/*
 * Runs a normal shot: the index configured for the state goes to the fighter's EnterShoot, and
 * ExitShoot follows when the state is left.
 */
#include "fight/behaviours/ShootFMS.h"

#include "engine/anim/Animator.h"
#include "fight/BaseController.h"

void ShootFMS::Configure(const engine::BehaviourFields& fields) {
    BaseFMS::Configure(fields);
    fields.Read("indexSkill", indexSkill);
}

// The animation is started before EnterShoot, so the fighter's code runs with the shot's clip
// already set.
void ShootFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) {
    BaseFMS::OnStateEnter(animator, stateInfo);
    if (!baseBehavior) return;
    baseBehavior->EnterShoot(indexSkill);
}

void ShootFMS::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&) {
    if (!baseBehavior) return;
    baseBehavior->ExitShoot();
}
