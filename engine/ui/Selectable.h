#pragma once

#include "engine/core/Component.h"

namespace engine {

// Base of the controls a player touches: buttons, toggles, drop-downs, text inputs.
class Selectable : public Component {
public:
    bool interactable = true;

    // Its own switch and those of every enclosing opacity group.
    bool IsInteractable() const;
    // What a player's touch needs: the object active, the control enabled and interactable.
    bool IsUsable() const;

protected:
    Selectable() { SetReceivesFrames(false); }
};

}  // namespace engine
