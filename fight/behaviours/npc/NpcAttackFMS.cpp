/*
 * Plays one step of the computer fighter's combo and decides how it goes on. Updates sample the
 * attack range until cacheTime, then a single decision continues the combo, ends it or, after the
 * last step, may try a shot.
 */
#include "fight/behaviours/npc/NpcAttackFMS.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "fight/NPCController.h"

namespace {
// The last step is recognised by its clip name, not by indexCombo, so renaming the clip changes
// how the combo ends.
const char* const kLastStep = "attack5";
}

void NpcAttackFMS::Configure(const engine::BehaviourFields& fields) {
    NpcBaseFMS::Configure(fields);
    fields.Read("isPushTarget", isPushTarget);
    fields.Read("indexCombo", indexCombo);
    fields.Read("runStateTime", runStateTime);
}

void NpcAttackFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) {
    NpcBaseFMS::OnStateEnter(animator, stateInfo);
    if (!npc) return;
    isCanNextCombo = false;
    flag = false;
    cacheTime = engine::Time::time() + runStateTime;
    npc->EnterAttack(isPushTarget, indexCombo);
}

void NpcAttackFMS::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    if (!npc) return;
    if (engine::Time::time() < cacheTime) {
        // Each sample replaces the one before. With a 0.1 window from 10.0, in range at 10.04 but
        // out at 10.09 ends the combo.
        isCanNextCombo = npc->IsInRangeAttack();
        return;
    }
    if (flag) return;
    flag = true;
    if (animationClip != kLastStep) {
        if (isCanNextCombo) {
            isCanNextCombo = false;
            animator.SetBool("CanCombo", true);
        } else {
            npc->ExitAttack();
        }
    } else if (npc->IsExactAction()) {
        npc->IsInputShoot();
    }
}

void NpcAttackFMS::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&) {
    if (!npc) return;
    // A swing cut short never reaches its clip's OffAtkBox.
    npc->OffAtkBox();
    // The last step closes the whole attack here. Earlier steps call OutAttacking instead, since
    // the combo may be going on.
    if (animationClip == kLastStep) {
        npc->ExitAttack();
    } else {
        npc->OutAttacking();
    }
    CommonExit();
}
