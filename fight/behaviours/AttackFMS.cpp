/*
 * Runs one combo hit of the fighter: the state's configured push flag and combo index go to
 * EnterAttack, and leaving the state closes the swing.
 */
#include "fight/behaviours/AttackFMS.h"

#include "engine/anim/Animator.h"
#include "fight/BaseController.h"

void AttackFMS::Configure(const engine::BehaviourFields& fields) {
    // The base reads the clip and loop settings, without which the state would play no animation.
    BaseFMS::Configure(fields);
    fields.Read("isPushTarget", isPushTarget);
    fields.Read("indexCombo", indexCombo);
}

void AttackFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) {
    BaseFMS::OnStateEnter(animator, stateInfo);
    if (!baseBehavior) return;
    baseBehavior->EnterAttack(isPushTarget, indexCombo);
}

void AttackFMS::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&) {
    if (!baseBehavior) return;
    // A swing cut short never reaches its clip's OffAtkBox.
    baseBehavior->OffAtkBox();
    baseBehavior->ExitAttack();
}
