/*
 * Passes the start and end of the other skill's release to the controller; on exit ExitOtherSkill
 * runs before the shared cleanup.
 */
#include "fight/behaviours/npc/NpcOtherSkillFMS.h"

#include "fight/NPCController.h"

void NpcOtherSkillFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) {
    NpcBaseFMS::OnStateEnter(animator, stateInfo);
    if (!npc) return;
    npc->EnterOtherSkill();
}

void NpcOtherSkillFMS::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&) {
    if (!npc) return;
    npc->ExitOtherSkill();
    CommonExit();
}
