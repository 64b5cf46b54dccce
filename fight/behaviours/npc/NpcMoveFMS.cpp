/*
 * Gives each walk a random time limit on entry and polls range and clock until one of them ends
 * it.
 */
#include "fight/behaviours/npc/NpcMoveFMS.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "fight/NPCController.h"

void NpcMoveFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) {
    NpcBaseFMS::OnStateEnter(animator, stateInfo);
    if (!npc) return;
    timeMaxCanMove = std::max(npc->OnStateMove(), 0.0f);
    // A maximum of 3 s gives a walk of 1.5 to 3 s; a negative maximum was raised to 0, so the walk
    // ends as soon as time advances.
    cacheTime = engine::Time::time() + engine::Random::Range(timeMaxCanMove * 0.5f, timeMaxCanMove);
    flagMove = false;
}

void NpcMoveFMS::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&) {
    if (!npc || flagMove) return;
    if (npc->IsInRangeAttack() || engine::Time::time() > cacheTime) {
        flagMove = true;
        npc->OnExitMove();
    }
}

void NpcMoveFMS::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&) {
    if (!npc) return;
    // Also covers a walk cut short before the update ended it; after a normal end this is the
    // second OnExitMove call.
    npc->OnExitMove();
    CommonExit();
}
