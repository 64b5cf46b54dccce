#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable {
public:
    UiEvent<> onClick;

    // A player's tap: runs onClick, or is refused (false) when the button is not usable.
    bool Click();
};

}  // namespace engine
