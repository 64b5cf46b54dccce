/*
 * Raises the player's guard with a short delay: entry starts the timer, an update puts the guard
 * up, and exit calls ExitDefense.
 */
#include "fight/behaviours/DefenseFMS.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "fight/BaseController.h"

void DefenseFMS::Configure(const engine::BehaviourFields& fields) {
    BaseFMS::Configure(fields);
    fields.Read("time", time);
}

void DefenseFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) {
    BaseFMS::OnStateEnter(animator, stateInfo);
    if (!baseBehavior) return;
    baseBehavior->EnterDefense();
    flag = false;
    // With the default 0.06 and entry at 10.0, the guard can rise on the first update after 10.06.
    cacheTime = engine::Time::time() + time;
}

void DefenseFMS::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&) {
    if (!baseBehavior) return;
    if (flag || engine::Time::time() <= cacheTime) return;
    // The flag is still false here, so a fighter being knocked back is tested again on the next
    // update.
    if (baseBehavior->isKnockBack || baseBehavior->isKnockPush) return;
    flag = true;
    baseBehavior->isDefending = true;
    baseBehavior->playerState = PlayerState::Def;
}

void DefenseFMS::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&) {
    if (!baseBehavior) return;
    baseBehavior->ExitDefense();
}
