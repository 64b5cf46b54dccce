/*
 * Clears the opponent's skill flag on entering idle and runs the shared cleanup on leaving; both
 * steps are skipped without an npc.
 */
#include "fight/behaviours/npc/NpcIdleFMS.h"

#include "fight/NPCController.h"

void NpcIdleFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) {
    NpcBaseFMS::OnStateEnter(animator, stateInfo);
    if (!npc) return;
    npc->isUsingSkill = false;
}

void NpcIdleFMS::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&) {
    if (!npc) return;
    CommonExit();
}
