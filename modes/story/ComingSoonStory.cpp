/*
 * Shows and hides the notice through the canvas group found in Awake; without one, both calls do
 * nothing.
 */
#include "modes/story/ComingSoonStory.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

void ComingSoonStory::Awake() { cgThis = GetComponent<engine::CanvasGroup>(); }

void ComingSoonStory::ShowComingSoon() {
    if (cgThis) cgThis->SetShown(true);
}

void ComingSoonStory::ClosePopup() {
    if (cgThis) cgThis->SetShown(false);
}
