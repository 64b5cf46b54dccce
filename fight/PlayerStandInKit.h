#pragma once

#include "fight/PlayerController.h"

// Stand-in fighter kit of every player template until the roster's kits replace it: it
// only releases the charges of the ultimate and the other skill.
class PlayerStandInKit : public PlayerController {
public:
    void EnterInitUltimate() override;
    void EnterInitOtherSkill() override;
};
