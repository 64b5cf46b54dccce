/*
 * Records both ad outcomes; only the closed video changes state, while an earned one leaves
 * isCanRotateSpin as it was.
 */
#include "economy/standins/SpinController.h"

#include "engine/core/GameObject.h"
#include "modes/standins/StandInCalls.h"

void SpinController::RewardWatchVideoToSpin() { RecordStandInCall(calls, gameObject->name, "RewardWatchVideoToSpin"); }

void SpinController::CloseAdNotComplete() {
    RecordStandInCall(calls, gameObject->name, "CloseAdNotComplete");
    isCanRotateSpin = false;
}
