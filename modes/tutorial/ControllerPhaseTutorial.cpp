/*
 * Registers itself as the current tutorial phase, freezes its NPC on waking and can force it to
 * keep attacking.
 */
#include "modes/tutorial/ControllerPhaseTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/core/ResetHooks.h"
#include "fight/NPCController.h"

engine::Ref<ControllerPhaseTutorial> ControllerPhaseTutorial::THIS;

ENGINE_RESET_HOOK(ControllerPhaseTutorial_THIS, [] { ControllerPhaseTutorial::THIS.reset(); });

void ControllerPhaseTutorial::Awake() {
    THIS = this;
    if (!npcController) npcController = GetComponent<NPCController>();
    if (npcController) npcController->isTutorialFreezee = true;
}

void ControllerPhaseTutorial::Update() {
    if (!shootForever || !npcController) return;
    // Setting both states on each update leaves the opponent no queued state to move on to.
    npcController->currentNpcState = NPCState::AttackCombo;
    npcController->nextNpcState = NPCState::AttackCombo;
}
