/*
 * Starts a charge by setting the given parameter to 0, then leaves a coroutine on the fighter to
 * set it to 2.
 */
#include "fight/ChargeStandIn.h"

#include "engine/anim/Animator.h"
#include "fight/BaseController.h"

void ChargeStandIn::Begin(BaseController& fighter, const std::string& parameter) {
    if (!fighter.animator) return;
    fighter.animator->SetInteger(parameter, 0);
    fighter.StartCoroutine(IeRelease(&fighter, parameter));
}

// The string is copied, since the routine outlives Begin's reference.
engine::Routine ChargeStandIn::IeRelease(BaseController* fighter, std::string parameter) {
    co_await engine::WaitForSecondsRealtime(1);
    if (fighter->animator) fighter->animator->SetInteger(parameter, 2);
}
