/*
 * Times the stun: entry sets its end from the fighter's timeFreezeeMove, and updates past that
 * clear the animator's "Hit" value.
 */
#include "fight/behaviours/HitFMS.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "fight/BaseController.h"

void HitFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) {
    BaseFMS::OnStateEnter(animator, stateInfo);
    if (!baseBehavior) return;
    // Read before EnterHit runs, so a change made there does not alter this stun. A freeze of 0.3
    // entered at 10.0 ends after 10.3.
    timeHit = engine::Time::time() + baseBehavior->timeFreezeeMove;
    baseBehavior->EnterHit();
}

void HitFMS::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    if (!baseBehavior) return;
    if (engine::Time::time() > timeHit) animator.SetInteger("Hit", 0);
}

void HitFMS::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&) {
    if (!baseBehavior) return;
    baseBehavior->ExitHit();
}
