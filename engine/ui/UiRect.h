#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {

// A rectangle on the screen in canvas units, x to the right and y downwards from the
// screen's top-left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    bool Contains(Vector2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    Rect Inset(float by) const {
        const float w = width - 2 * by, h = height - 2 * by;
        return {x + by, y + by, w > 0 ? w : 0, h > 0 ? h : 0};
    }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// Where an object sits on its parent's rectangle. The anchors are shares of the parent
// ((0, 0) its top-left corner, (1, 1) its bottom-right): apart, the object spans what lies
// between them; together, it hangs at that point. size is added to the span, and the
// object's pivot (a share of its own rectangle) sits at offset from the anchors' point.
struct UiPlacement {
    Vector2 anchorMin{0, 0};
    Vector2 anchorMax{1, 1};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 offset;
    Vector2 size;

    // A box of size whose pivot, the same share of itself, hangs at anchor on the parent:
    // At({1, 0}, {200, 60}) is a 200 × 60 box in the parent's top-right corner.
    static UiPlacement At(Vector2 anchor, Vector2 size, Vector2 offset = {}) {
        return {anchor, anchor, anchor, offset, size};
    }
    // The share of the parent between two corners, inset by margin on every side.
    static UiPlacement Span(Vector2 from, Vector2 to, float margin = 0) {
        return {from, to, {0.5f, 0.5f}, {}, {-2 * margin, -2 * margin}};
    }

    Rect In(const Rect& parent) const;
};

// The place a builder gives an object. An object without one takes the place its
// parent's layout gives it (see UiLayoutPass).
class UiRect : public Component {
public:
    UiRect() { SetReceivesFrames(false); }

    UiPlacement placement;
};

}  // namespace engine
