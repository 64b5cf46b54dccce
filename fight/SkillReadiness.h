#pragma once

#include <string>

// What the player's fighter can pay for right now, pushed to its HUD half with each
// change of its energy or shot count.
struct SkillReadiness {
    bool canShoot = false;
    bool canDash = false;
    bool canUltilmate = false;
    bool canAnotherSkill = false;
    bool canTranformerSkill = false;
    // The next shot's cost as the shot button shows it.
    std::string currentManaShoot;
};
