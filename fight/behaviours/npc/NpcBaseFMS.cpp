/*
 * Adds the computer fighter to the base entry and gives the derived states their shared exit.
 */
#include "fight/behaviours/npc/NpcBaseFMS.h"

#include "fight/NPCController.h"

void NpcBaseFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) {
    BaseFMS::OnStateEnter(animator, stateInfo);
    // The cast gives null for a fighter of another type, and the derived behaviours then do
    // nothing more.
    if (!npc) npc = dynamic_cast<NPCController*>(baseBehavior);
}

void NpcBaseFMS::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&) { CommonExit(); }

void NpcBaseFMS::CommonExit() {
    if (npc) npc->OutFlagState();
}
