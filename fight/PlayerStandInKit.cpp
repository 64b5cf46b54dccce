/*
 * Lets PlayerController enter the skill first, then calls ChargeStandIn::Begin with the name its
 * button uses.
 */
#include "fight/PlayerStandInKit.h"

#include "fight/ChargeStandIn.h"

void PlayerStandInKit::EnterInitUltimate() {
    PlayerController::EnterInitUltimate();
    ChargeStandIn::Begin(*this, "Ultimate");
}

void PlayerStandInKit::EnterInitOtherSkill() {
    PlayerController::EnterInitOtherSkill();
    ChargeStandIn::Begin(*this, "AnotherSkill");
}
