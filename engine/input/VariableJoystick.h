#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {

// The fight scene's joystick: the virtual input's axes with a dead zone.
class VariableJoystick : public Component {
public:
    float deadZone = 0.0f;

    float Horizontal() const;
    float Vertical() const;
    Vector2 Direction() const { return {Horizontal(), Vertical()}; }
};

}  // namespace engine
