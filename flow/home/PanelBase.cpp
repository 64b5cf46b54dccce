#include "flow/home/PanelBase.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

// Placeholder bodies, replaced by the home-screen work.
void PanelBase::Awake() {
    cgThis = gameObject->GetComponent<engine::CanvasGroup>();
    OnAwake();
}

void PanelBase::OpenPanel(int, bool) { FirstOpenPanel(); }
