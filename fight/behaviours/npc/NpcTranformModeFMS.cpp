/*
 * Hands the start and end of the transformation to the controller.
 */
#include "fight/behaviours/npc/NpcTranformModeFMS.h"

#include "engine/anim/SkeletonAnimation.h"
#include "fight/NPCController.h"

void NpcTranformModeFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) {
    NpcBaseFMS::OnStateEnter(animator, stateInfo);
    if (!npc) return;
    // Must be set on entry: with the time scale at 0 a skeleton on scaled time would stand still.
    if (skeletonAnimation) skeletonAnimation->ignoreTimeScale = true;
    npc->EnterTranformSkill();
}

void NpcTranformModeFMS::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&) {
    if (!npc) return;
    npc->ExitTranformSkill();
}
