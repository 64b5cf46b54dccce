/*
 * Runs the base entry of each of the two skills first, then calls ChargeStandIn::Begin for it.
 */
#include "fight/NpcStandInKit.h"

#include "fight/ChargeStandIn.h"

void NpcStandInKit::EnterInitUltimate() {
    NPCController::EnterInitUltimate();
    ChargeStandIn::Begin(*this, "Ultimate");
}

void NpcStandInKit::EnterInitOtherSkill() {
    NPCController::EnterInitOtherSkill();
    ChargeStandIn::Begin(*this, "AnotherSkill");
}
