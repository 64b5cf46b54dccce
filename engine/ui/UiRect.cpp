#include "engine/ui/UiRect.h"

namespace engine {

Rect UiPlacement::In(const Rect& parent) const {
    const float width = (anchorMax.x - anchorMin.x) * parent.width + size.x;
    const float height = (anchorMax.y - anchorMin.y) * parent.height + size.y;
    const float pivotX = parent.x + (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x) * parent.width + offset.x;
    const float pivotY = parent.y + (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y) * parent.height + offset.y;
    return {pivotX - pivot.x * width, pivotY - pivot.y * height, width > 0 ? width : 0, height > 0 ? height : 0};
}

}  // namespace engine
