/*
 * Holds the opponent in its hit reaction for the freeze time, then clears the animator's Hit
 * integer once. Enter sets the deadline that the update polls; exit runs the shared cleanup before
 * ExitHit.
 */
#include "fight/behaviours/npc/NpcHitFMS.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "fight/NPCController.h"

void NpcHitFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) {
    NpcBaseFMS::OnStateEnter(animator, stateInfo);
    if (!npc) return;
    timeHit = engine::Time::time() + npc->timeFreezeeMove;
    npc->EnterHit();
    flag = false;
}

void NpcHitFMS::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    // The comparison is strict: entered at 10.0 with a freeze of 0.5, Hit is cleared on the first
    // update after 10.5.
    if (!npc || flag || engine::Time::time() <= timeHit) return;
    flag = true;
    animator.SetInteger("Hit", 0);
}

void NpcHitFMS::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&) {
    if (!npc) return;
    CommonExit();
    npc->ExitHit();
}
