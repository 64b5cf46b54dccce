#pragma once

#include "engine/core/Object.h"
#include "fight/BaseController.h"
#include "fight/NPCState.h"

// Shell of the computer opponent: registration, its decision state and the survival
// hand-over hook, enough for the knock-out and the player's dead state. The computer
// opponent's states, actions and decisions replace this shell.
class NPCController : public BaseController {
public:
    static engine::Ref<NPCController> THIS;

    NPCState currentNpcState = NPCState::None;

    void OnAwake() override;
    // Brings the next survival opponent; empty until the computer opponent is built.
    virtual void NextCharacterSurvival() {}
};
