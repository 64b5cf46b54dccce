#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {

// Numeric boundaries of the camera rig on the same object: while on, the camera's
// position is kept inside the rectangle [left, right] x [bottom, top].
class CameraBounds : public Component {
public:
    bool useNumericBoundaries = true;
    float left = -10.0f;
    float right = 10.0f;
    float bottom = -5.0f;
    float top = 5.0f;

    bool active() const { return useNumericBoundaries && isActiveAndEnabled(); }
    // A reversed axis (left > right, bottom > top) is not clamped, with one logged error.
    Vector2 Clamp(Vector2 position);

private:
    bool reportedReversed_ = false;
};

}  // namespace engine
