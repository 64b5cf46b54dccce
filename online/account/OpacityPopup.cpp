/*
 * Looks up the popup's opacity group once, keeps it, and drives both showing and the shown test
 * through it.
 */
#include "online/account/OpacityPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

void OpacityPopup::Awake() {
    if (!cgThis) cgThis = GetComponent<engine::CanvasGroup>();
}

bool OpacityPopup::IsShown() const { return cgThis && cgThis->alpha == 1.0f && cgThis->blocksRaycasts; }

void OpacityPopup::SetShown(bool shown) {
    // Repeats the lookup so that showing also works before Awake has run.
    if (!cgThis) cgThis = GetComponent<engine::CanvasGroup>();
    if (cgThis) cgThis->SetShown(shown);
}
