#pragma once

#include "engine/json/EnumNames.h"

// The computer opponent's current action; decision tables store these as integers.
enum class NPCState {
    None = -1,  // idle, waiting for a decision
    Thinking = 0,
    MoveFollow = 1,
    MoveDodge = 2,
    AttackCombo = 3,
    Shoot = 4,
    Ultimate = 5,
    OtherSkill = 6,
    PowerUp = 7,
    Def = 8,
    MoveFarAway = 9,
    TranformMode = 10,
    Dash = 11,
};

ENGINE_ENUM_NAMES(NPCState, None, Thinking, MoveFollow, MoveDodge, AttackCombo, Shoot, Ultimate, OtherSkill, PowerUp,
                  Def, MoveFarAway, TranformMode, Dash);
