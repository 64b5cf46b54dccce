#pragma once

#include "fight/NPCController.h"

// Stand-in fighter kit of every computer template until the roster's kits replace it: it
// only releases the charges of the ultimate and the other skill.
class NpcStandInKit : public NPCController {
public:
    void EnterInitUltimate() override;
    void EnterInitOtherSkill() override;
};
