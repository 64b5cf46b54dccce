/*
 * Runs the opponent's charge in random stretches. The buff is updated each frame until the
 * deadline, then the controller's current state decides between another stretch and leaving.
 */
#include "fight/behaviours/npc/NpcPowerUpFMS.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "fight/NPCController.h"

void NpcPowerUpFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) {
    NpcBaseFMS::OnStateEnter(animator, stateInfo);
    if (!npc) return;
    npc->EnterBuff();
    timeOut = std::max(npc->OnStatePowerUp(), 0.0f);
    // With a timeOut of 4 each stretch lasts 2 to 4 s.
    cacheTime = engine::Time::time() + engine::Random::Range(timeOut * 0.5f, timeOut);
    flag = false;
}

void NpcPowerUpFMS::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    if (!npc) return;
    const float now = engine::Time::time();
    if (now < cacheTime) {
        npc->UpdateBuff();
        return;
    }
    if (flag) return;
    flag = true;
    // The controller has chosen another state: the bool is cleared once, and flag stays set so
    // later updates do nothing while the animator leaves.
    if (npc->currentNpcState != NPCState::PowerUp) {
        animator.SetBool("PowerUp", false);
    } else {
        // Still charging: a new stretch is drawn from the same timeOut, and flag is reopened for
        // its end.
        cacheTime = now + engine::Random::Range(timeOut * 0.5f, timeOut);
        flag = false;
    }
}

void NpcPowerUpFMS::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&) {
    if (!npc) return;
    npc->ExitBuff();
    CommonExit();
}
