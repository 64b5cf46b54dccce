/*
 * Holds the computer fighter's guard on two separate timers: one raises it shortly after entry,
 * the other asks at intervals whether it is still needed.
 */
#include "fight/behaviours/npc/NpcDefenseFMS.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "fight/NPCController.h"

namespace {
constexpr float kGuardDelay = 0.06f;
}

void NpcDefenseFMS::Configure(const engine::BehaviourFields& fields) {
    NpcBaseFMS::Configure(fields);
    fields.Read("runStateTime", runStateTime);
}

void NpcDefenseFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) {
    NpcBaseFMS::OnStateEnter(animator, stateInfo);
    if (!npc) return;
    const float now = engine::Time::time();
    // Entered at 10.0 with runStateTime 0.5, the guard rises from 10.06 and is first reconsidered
    // at 10.5.
    cacheTime = now + runStateTime;
    flag = false;
    timeCanDefense = now + kGuardDelay;
    npc->EnterDefense();
}

void NpcDefenseFMS::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    if (!npc) return;
    const float now = engine::Time::time();
    // The flag limits this to once per entry, so a guard cleared elsewhere is not raised again.
    if (!flag && now >= timeCanDefense) {
        flag = true;
        npc->isDefending = true;
    }
    if (now < cacheTime) return;
    if (npc->CheckShouldBeDefense()) {
        // Counted from this update, so a late frame moves the later checks back too.
        cacheTime = now + runStateTime;
    } else {
        animator.SetInteger("Defense", 2);
    }
}

void NpcDefenseFMS::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&) {
    if (!npc) return;
    npc->ExitDefense();
    CommonExit();
}
