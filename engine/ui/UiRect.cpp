#include "engine/ui/UiRect.h"

#include <algorithm>

namespace engine {

Rect UiPlacement::In(const Rect& parent) const {
    // A size that takes more than the span leaves a rectangle of nothing at the pivot.
    const float width = std::max(0.0f, (anchorMax.x - anchorMin.x) * parent.width + size.x);
    const float height = std::max(0.0f, (anchorMax.y - anchorMin.y) * parent.height + size.y);
    const float pivotX = parent.x + (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x) * parent.width + offset.x;
    const float pivotY = parent.y + (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y) * parent.height + offset.y;
    return {pivotX - pivot.x * width, pivotY - pivot.y * height, width, height};
}

}  // namespace engine
