/*
 * Tells the controller when the knock-out begins; leaving needs only the shared cleanup, as there
 * is no matching exit call here.
 */
#include "fight/behaviours/npc/NpcPrepareDeadFMS.h"

#include "fight/NPCController.h"

void NpcPrepareDeadFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) {
    NpcBaseFMS::OnStateEnter(animator, stateInfo);
    if (!npc) return;
    npc->EnterPrepareDead();
}

void NpcPrepareDeadFMS::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&) {
    if (!npc) return;
    CommonExit();
}
