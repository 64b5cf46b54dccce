/*
 * Calls EnterDead when the computer fighter is down, and clears its reaction flag through
 * CommonExit if the state is left.
 */
#include "fight/behaviours/npc/NpcDeadFMS.h"

#include "fight/NPCController.h"

void NpcDeadFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) {
    NpcBaseFMS::OnStateEnter(animator, stateInfo);
    if (!npc) return;
    npc->EnterDead();
}

void NpcDeadFMS::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&) {
    if (!npc) return;
    CommonExit();
}
