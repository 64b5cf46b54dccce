/*
 * Limits a camera position one axis at a time, so a reversed axis passes through unchanged while
 * the other is still held.
 */
#include "engine/fx/CameraBounds.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"

namespace engine {

Vector2 CameraBounds::Clamp(Vector2 position) {
    const bool xValid = left <= right;
    const bool yValid = bottom <= top;
    // The flag stays set, so later calls with reversed limits are silent.
    if ((!xValid || !yValid) && !reportedReversed_) {
        reportedReversed_ = true;
        Log::Error("CameraBounds on \"" + gameObject->name + "\": reversed boundaries are not applied");
    }
    if (xValid) position.x = Mathf::Clamp(position.x, left, right);
    if (yValid) position.y = Mathf::Clamp(position.y, bottom, top);
    return position;
}

}  // namespace engine
