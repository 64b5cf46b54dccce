#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

// Shows or hides what a screen holds, doing nothing for an absent one: an object by its
// active flag, an opacity group by its alpha and touches.
inline void SetShown(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
inline void SetShown(CanvasGroup* group, bool shown) {
    if (group) group->SetShown(shown);
}

}  // namespace engine
