#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

// The after-image trail of a skeleton: a switch and a tint. Headless, it only holds them.
class SkeletonGhost : public Component {
public:
    SkeletonGhost() { SetReceivesFrames(false); }

    bool ghostingEnabled = false;
    Color color;
};

}  // namespace engine
