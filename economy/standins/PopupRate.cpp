/*
 * Records the opening before showing the popup, so the call is kept even when cgThis is null.
 */
#include "economy/standins/PopupRate.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "modes/standins/StandInCalls.h"

void PopupRate::OpenPanel() {
    RecordStandInCall(calls, gameObject->name, "OpenPanel");
    if (cgThis) cgThis->SetShown(true);
}
