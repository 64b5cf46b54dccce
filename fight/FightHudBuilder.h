#pragma once

#include "engine/core/Transform.h"
#include "fight/NpcUIInfor.h"
#include "fight/PlayerUIInfor.h"

// Builds the fight HUD's objects for the fight scene and for tests. Every element is an
// object named after the field that holds it, under "FightHud/PlayerUIInfor" and
// "FightHud/NpcUIInfor". The five skill buttons tap the virtual input's button of their
// action ("Shoot", "Dash", "Ultimate", "AnotherSkill", "TranformMode"). The effects and
// the transformation animations start hidden; the hit counter starts faded out.
class FightHudBuilder {
public:
    struct FightHud {
        PlayerUIInfor* player = nullptr;
        NpcUIInfor* npc = nullptr;
    };

    static FightHud Build(engine::Transform* parent = nullptr);
};
