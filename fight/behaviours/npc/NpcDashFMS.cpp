/*
 * Brackets the computer fighter's dash with EnterDash and ExitDash.
 */
#include "fight/behaviours/npc/NpcDashFMS.h"

#include "fight/NPCController.h"

void NpcDashFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) {
    NpcBaseFMS::OnStateEnter(animator, stateInfo);
    if (!npc) return;
    npc->EnterDash();
}

void NpcDashFMS::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&) {
    if (!npc) return;
    // This override replaces the base's exit, so it has to make the common call itself.
    CommonExit();
    npc->ExitDash();
}
