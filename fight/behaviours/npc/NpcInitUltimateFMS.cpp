/*
 * Brackets the ultimate's opening with the controller's enter and exit calls, keeping the skeleton
 * in real time between them.
 */
#include "fight/behaviours/npc/NpcInitUltimateFMS.h"

#include "engine/anim/SkeletonAnimation.h"
#include "fight/NPCController.h"

void NpcInitUltimateFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) {
    NpcBaseFMS::OnStateEnter(animator, stateInfo);
    if (!npc) return;
    if (skeletonAnimation) skeletonAnimation->ignoreTimeScale = true;
    npc->EnterInitUltimate();
}

void NpcInitUltimateFMS::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&) {
    if (!npc) return;
    // Goes back to scaled time before ExitInitUltimate, so whatever that call starts on this
    // skeleton follows the time scale again.
    if (skeletonAnimation) skeletonAnimation->ignoreTimeScale = false;
    npc->ExitInitUltimate();
}
