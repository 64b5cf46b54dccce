/*
 * Reports the start and end of the ultimate's release to the controller; ExitUltimate runs last,
 * after the shared cleanup.
 */
#include "fight/behaviours/npc/NpcUltimateFMS.h"

#include "fight/NPCController.h"

void NpcUltimateFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) {
    NpcBaseFMS::OnStateEnter(animator, stateInfo);
    if (!npc) return;
    npc->EnterUltimate();
}

void NpcUltimateFMS::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&) {
    if (!npc) return;
    CommonExit();
    npc->ExitUltimate();
}
