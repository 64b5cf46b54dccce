/*
 * Handles the fallen fighter: entry calls EnterDead and sets a deadline, and the update turns the
 * camera to the winner once that has passed.
 */
#include "fight/behaviours/DeadFMS.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "fight/BaseController.h"
#include "fight/NPCController.h"

void DeadFMS::Configure(const engine::BehaviourFields& fields) {
    BaseFMS::Configure(fields);
    fields.Read("timeDead", timeDead);
}

void DeadFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) {
    BaseFMS::OnStateEnter(animator, stateInfo);
    if (!baseBehavior) return;
    baseBehavior->EnterDead();
    flag = false;
    // With timeDead at 1.5 and entry at 10.0, the shot waits for the first update after 11.5.
    time = engine::Time::time() + timeDead;
}

void DeadFMS::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&) {
    if (!baseBehavior) return;
    // A fallen computer fighter starts the winner's shot itself when it lands.
    if (flag || !baseBehavior->isPlayer || engine::Time::time() <= time) return;
    // Set before the lookup, so the shot is tried once per entry even when there is no opponent.
    flag = true;
    if (NPCController* npc = NPCController::THIS.get()) baseBehavior->MoveCameraToWinner(npc->transform);
}
