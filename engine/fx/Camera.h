#pragma once

#include "engine/core/Component.h"

namespace engine {

// An orthographic view centred on its transform's position. The view's half height is
// orthographicSize / zoom: cinematic shots zoom without touching the authored size.
class Camera : public Component {
public:
    float orthographicSize = 5.0f;
    float zoom = 1.0f;

    float viewSize() const { return zoom > 0 ? orthographicSize / zoom : orthographicSize; }

    // The first active, enabled camera on an object tagged "MainCamera"; null when none.
    static Camera* main();
};

}  // namespace engine
