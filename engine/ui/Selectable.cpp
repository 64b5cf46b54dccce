/*
 * Derives a control's readiness for touch by joining its own flags with its object's and its
 * opacity groups' state.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::InteractableOf(*gameObject); }

bool Selectable::IsUsable() const { return gameObject->activeInHierarchy() && enabled() && IsInteractable(); }

}  // namespace engine
