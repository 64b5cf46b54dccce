/*
 * Tells the controller that the win state was entered; leaving it runs only the shared cleanup.
 */
#include "fight/behaviours/npc/NpcWinFMS.h"

#include "fight/NPCController.h"

void NpcWinFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) {
    NpcBaseFMS::OnStateEnter(animator, stateInfo);
    if (!npc) return;
    npc->EnterWin();
}

void NpcWinFMS::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&) {
    if (!npc) return;
    CommonExit();
}
