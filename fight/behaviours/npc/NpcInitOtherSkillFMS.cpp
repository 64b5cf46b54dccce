/*
 * Brackets the other skill's opening with the controller's enter and exit calls.
 */
#include "fight/behaviours/npc/NpcInitOtherSkillFMS.h"

#include "engine/anim/SkeletonAnimation.h"
#include "fight/NPCController.h"

void NpcInitOtherSkillFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) {
    NpcBaseFMS::OnStateEnter(animator, stateInfo);
    if (!npc) return;
    // Set before the controller call, so the skeleton is already off the time scale when
    // EnterInitOtherSkill runs.
    if (skeletonAnimation) skeletonAnimation->ignoreTimeScale = true;
    npc->EnterInitOtherSkill();
}

void NpcInitOtherSkillFMS::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&) {
    if (!npc) return;
    // Undoes the enter hook's switch, or later clips would keep ignoring the time scale.
    if (skeletonAnimation) skeletonAnimation->ignoreTimeScale = false;
    npc->ExitInitOtherSkill();
}
