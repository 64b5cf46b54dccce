/*
 * Starts and ends a normal shot on the controller.
 */
#include "fight/behaviours/npc/NpcShootFMS.h"

#include "engine/anim/Animator.h"
#include "fight/NPCController.h"

void NpcShootFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) {
    NpcBaseFMS::OnStateEnter(animator, stateInfo);
    if (!npc) return;
    // Drops a Shoot trigger that is still pending, so it cannot start another shot after this one.
    npc->animator->ResetTrigger("Shoot");
    npc->EnterShoot(0);
}

void NpcShootFMS::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&) {
    if (!npc) return;
    npc->ExitShoot();
    CommonExit();
}
