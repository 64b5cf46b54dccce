#pragma once

#include <string>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/ui/UiRect.h"

namespace engine {

class GameObject;
class InputField;
class Selectable;

// Places the interface on the screen: every active object under the given roots gets a
// rectangle, worked out from the top each time it runs (a front end that draws runs it
// once per frame; headless nothing runs it). An object's rectangle comes from
//   - its UiRect, on its parent's rectangle;
//   - else its parent's UiLayout;
//   - else, under a ScrollerController, the row's place in the scrolled list (a list's
//     unit is a canvas unit; the list's rectangle is its viewport on the screen);
//   - else it fills its parent when it is a panel (it has a CanvasGroup), when the parent
//     is a root, or when the parent is a control or a picture it sits on (a Selectable,
//     an Image or a Text);
//   - else it shares a plain container's rectangle with its siblings that also fall
//     here and have something to draw, in a grid of cells from the top-left corner read
//     column by column, each at most kCellWidth × kCellHeight (a strip much wider than
//     tall is one row).
class UiLayoutPass {
public:
    struct Placed {
        GameObject* object = nullptr;
        Rect rect;
        float alpha = 1;  // the product of the enclosing opacity groups
        bool blocksRaycasts = true;
        int depth = 0;  // 0 for a root
    };

    // The cells of a plain container's grid, in canvas units.
    static constexpr float kCellWidth = 260;
    static constexpr float kCellHeight = 56;
    static constexpr float kSmallestCell = 28;
    static constexpr float kGridSpacing = 6;
    static constexpr float kGridPadding = 8;

    // A root fills the screen unless it has a UiRect. Objects come in drawing order: a parent before its
    // children, children in their order.
    void Compute(const std::vector<GameObject*>& roots, Rect screen);
    const std::vector<Placed>& placed() const { return placed_; }
    // The entry of an object placed by the last Compute; null when it was not placed.
    const Placed* Find(const GameObject* object) const;

    // The control a touch at point reaches: the topmost control or shown panel there that
    // catches touches, and from it the nearest Selectable on the way up, when a player
    // can use it. Null when the touch reaches no usable control (a panel above covers it).
    Selectable* ControlAt(Vector2 point) const;

private:
    void Place(GameObject& object, Rect rect, float alpha, bool blocks, int depth);
    void PlaceChildren(GameObject& parent, const Placed& self);

    std::vector<Placed> placed_;
};

// A player's tap on a control, through the entry point a script's tap takes (so that a
// recording of the session sees it): a button clicks, a toggle flips, a drop-down moves to
// its next option. False when refused.
bool TapControl(Selectable& control);
// A player's edit of a text field, ended: as UiDriver::Type, on the field itself.
bool TypeInto(InputField& field, const std::string& text);

}  // namespace engine
