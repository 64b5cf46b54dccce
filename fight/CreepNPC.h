#pragma once

#include "fight/NPCController.h"

// A campaign enemy: a computer opponent with only the melee combo, the guard, the dash, the
// charge and a normal shot, so decisions that name an ultimate or another skill are drawn
// again.
class CreepNPC : public NPCController {
public:
    bool CanUltilmate() override { return false; }
    bool CanAnotherSkill() override { return false; }
    // The shot state's animation event: a pooled ki blast from the shoot point at the
    // target's cached position.
    void Skill1() override;
};
