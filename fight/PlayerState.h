#pragma once

#include <string>

// The action a fighter performs, as the computer opponent reads it.
enum class PlayerState {
    None = 0,
    KnockBack = 1,
    AttackCombo = 2,
    Shoot = 3,
    Ultimate = 4,
    OtherSkill = 5,
    PowerUp = 6,
    Def = 7,
    TranformMode = 8,
    Dash = 9,
};

// The object tags of the two sides: a player-side attack hits "Enemy", a computer-side one "Player".
struct ObjTag {
    inline static const std::string Player = "Player";
    inline static const std::string Enemy = "Enemy";
};
