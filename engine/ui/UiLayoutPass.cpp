/*
 * Turns the active object tree into a flat list of rectangles with opacity and touch blocking,
 * then answers touch queries from that list. Compute starts at the roots, Place records an object
 * with its groups applied, and PlaceChildren chooses the rectangles of the children and hands them
 * back to Place, so the recursion appends a parent ahead of its children. Find and ControlAt
 * reflect the last Compute. ControlAt also follows the stored object pointers, so those objects
 * must still exist when it runs. TapControl and TypeInto then act on a control and report a
 * refusal as false.
 */
#include "engine/ui/UiLayoutPass.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollerController.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiLayout.h"

namespace engine {
namespace {

// A disabled UiRect counts as none, so the object falls back to its parent's layout, grid or list.
bool HasOwnPlace(const GameObject& object) {
    const UiRect* rect = object.GetComponent<UiRect>();
    return rect && rect->enabled();
}

bool IsPanel(const GameObject& object) { return object.GetComponent<CanvasGroup>() != nullptr; }

bool IsSurface(const GameObject& object) {
    return object.GetComponent<Selectable>() || object.GetComponent<Image>() || object.GetComponent<Text>();
}

// Whether anything under the object (itself included) is drawn as interface; a child
// with nothing to draw (a sound, a marker) takes no cell of a grid.
bool HasInterface(const GameObject& object) {
    // The object's own active flag is not tested here; PlaceChildren has done that before it asks.
    if (IsSurface(object) || IsPanel(object) || HasOwnPlace(object)) return true;
    for (const Transform* child : object.transform->children()) {
        if (child->gameObject->activeSelf() && HasInterface(*child->gameObject)) return true;
    }
    return false;
}

// The row or column places of a layout's children.
Rect LineCell(const UiLayout& layout, const Rect& inner, int index, int count) {
    // Fit gives all the children the same padded rectangle, so they lie on top of one another.
    if (layout.kind == UiLayoutKind::Fit) return inner;
    const bool row = layout.kind == UiLayoutKind::Row;
    const float line = row ? inner.width : inner.height;
    // The gaps come off first, one fewer than the children: 320 units, 3 children and a spacing of
    // 10 give (320 - 20) / 3 = 100 each, placed at 0, 110 and 220.
    const float share =
        count > 0 ? (line - layout.spacing * static_cast<float>(count - 1)) / static_cast<float>(count) : line;
    // A positive childLength replaces the share and may run past the end of the line. The floor of
    // 0 covers gaps that use up more than the whole line.
    const float length = std::max(0.0f, layout.childLength > 0 ? layout.childLength : share);
    const float at = static_cast<float>(index) * (length + layout.spacing);
    return row ? Rect{inner.x + at, inner.y, length, inner.height} : Rect{inner.x, inner.y + at, inner.width, length};
}

// Works out the grid from the child count, which must be at least 1. An area of 300 × 200 leaves
// 284 × 184 inside the padding; five smallest cells fit in a column, so 7 children make 2 columns
// of 4 rows, with cells of 139 × 41.5. Index 5 then falls in column 1, row 1.
Rect GridCell(const Rect& area, int index, int count) {
    const Rect inner = area.Inset(UiLayoutPass::kGridPadding);
    const float spacing = UiLayoutPass::kGridSpacing;
    int rows = 1;
    int columns = count;
    if (inner.width < 3 * inner.height) {
        // A column of n cells has n - 1 gaps, hence the spacing added to both sides of the
        // division. At least 1 is kept for a very low area, because the next line divides by it.
        const int fit =
            std::max(1, static_cast<int>((inner.height + spacing) / (UiLayoutPass::kSmallestCell + spacing)));
        columns = (count + fit - 1) / fit;
        rows = (count + columns - 1) / columns;
    }
    const float cellHeight = std::min(
        UiLayoutPass::kCellHeight, (inner.height - spacing * static_cast<float>(rows - 1)) / static_cast<float>(rows));
    const float cellWidth =
        std::min(UiLayoutPass::kCellWidth,
                 (inner.width - spacing * static_cast<float>(columns - 1)) / static_cast<float>(columns));
    const int column = index / rows;
    const int row = index % rows;
    return {inner.x + static_cast<float>(column) * (cellWidth + spacing),
            inner.y + static_cast<float>(row) * (cellHeight + spacing), std::max(0.0f, cellWidth),
            std::max(0.0f, cellHeight)};
}

// A row of a scrolled list at its scrolled place, a list's unit a canvas unit: the row's
// local y is the scroll position less the row's top.
Rect ScrolledRow(ScrollerController& list, const GameObject& row, const Rect& area) {
    // A row without a bound data index, or a list without a data source, takes the height of the
    // whole viewport.
    float height = area.height;
    const auto* cell = row.GetComponent<ScrollerCellView>();
    if (cell && cell->dataIndex() >= 0 && list.dataSource()) {
        height = list.dataSource()->GetCellViewSize(&list, cell->dataIndex());
    }
    // Local y grows upwards and the screen's y downwards, hence the subtraction: scrolled to 50, a
    // row whose top is at 120 has local y -70 and lands 70 below the viewport's top.
    return {area.x, area.y - row.transform->localPosition().y, area.width, height};
}

}  // namespace

void UiLayoutPass::Compute(const std::vector<GameObject*>& roots, Rect screen) {
    placed_.clear();
    for (GameObject* root : roots) {
        if (!root || !root->activeInHierarchy()) continue;
        const UiRect* own = root->GetComponent<UiRect>();
        Place(*root, own && own->enabled() ? own->placement.In(screen) : screen, 1, true, 0);
    }
}

void UiLayoutPass::Place(GameObject& object, Rect rect, float alpha, bool blocks, int depth) {
    // Opacity multiplies down the tree, 0.5 inside 0.5 giving 0.25, and once a group lets touches
    // through, nothing beneath it can block them again.
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (!group->enabled()) continue;
        alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
        blocks = blocks && group->blocksRaycasts;
    }
    placed_.push_back({&object, rect, alpha, blocks, depth});
    // Copied: placing the children grows the list.
    const Placed self = placed_.back();
    PlaceChildren(object, self);
}

void UiLayoutPass::PlaceChildren(GameObject& parent, const Placed& self) {
    const UiLayout* layout = parent.GetComponent<UiLayout>();
    if (layout && !layout->enabled()) layout = nullptr;
    auto* list = parent.GetComponent<ScrollerController>();
    const bool fills = self.depth == 0 || IsSurface(parent);
    // The children that share the parent's rectangle: those of its layout, or its grid.
    std::vector<GameObject*> sharing;
    // The sharing children are gathered before any is placed, because the size of a cell depends
    // on how many there are.
    for (Transform* child : parent.transform->children()) {
        GameObject& go = *child->gameObject;
        if (!go.activeSelf() || HasOwnPlace(go)) continue;
        if ((layout || (!list && !fills && !IsPanel(go))) && HasInterface(go)) sharing.push_back(&go);
    }
    const Rect inner = layout ? self.rect.Inset(layout->padding) : self.rect;
    for (Transform* child : parent.transform->children()) {
        GameObject& go = *child->gameObject;
        if (!go.activeSelf()) continue;
        Rect rect = self.rect;
        if (const UiRect* own = go.GetComponent<UiRect>(); own && own->enabled()) {
            rect = own->placement.In(self.rect);
        } else if (const auto at = std::find(sharing.begin(), sharing.end(), &go); at != sharing.end()) {
            // The index counts sharing children only, so a skipped sibling leaves no empty cell.
            const int index = static_cast<int>(at - sharing.begin());
            const int count = static_cast<int>(sharing.size());
            rect = layout ? LineCell(*layout, inner, index, count) : GridCell(self.rect, index, count);
        } else if (list) {
            rect = ScrolledRow(*list, go, self.rect);
        }
        Place(go, rect, self.alpha, self.blocksRaycasts, self.depth + 1);
    }
}

const UiLayoutPass::Placed* UiLayoutPass::Find(const GameObject* object) const {
    for (const Placed& entry : placed_) {
        if (entry.object == object) return &entry;
    }
    return nullptr;
}

Selectable* UiLayoutPass::ControlAt(Vector2 point) const {
    // Read backwards, because later entries are drawn over earlier ones.
    for (auto entry = placed_.rbegin(); entry != placed_.rend(); ++entry) {
        if (entry->alpha <= 0 || !entry->blocksRaycasts || !entry->rect.Contains(point)) continue;
        const GameObject& object = *entry->object;
        // A picture or a text that is no control does not stop the touch; the search goes on to
        // what lies under it.
        if (!object.GetComponent<Selectable>() && !IsPanel(object)) continue;
        for (const GameObject* go = &object; go;
             go = go->transform->parent() ? go->transform->parent()->gameObject : nullptr) {
            // A control that cannot be used still absorbs the touch: the answer is null, not a
            // control beneath it.
            if (Selectable* control = go->GetComponent<Selectable>()) return control->IsUsable() ? control : nullptr;
            if (IsPanel(*go)) return nullptr;
        }
        return nullptr;
    }
    return nullptr;
}

bool TapControl(Selectable& control) {
    if (auto* button = dynamic_cast<Button*>(&control)) return button->Click();
    if (auto* toggle = dynamic_cast<Toggle*>(&control)) return toggle->Click();
    if (auto* dropdown = dynamic_cast<Dropdown*>(&control)) {
        if (dropdown->options.empty()) return false;
        // Wraps round after the last option: with 3 options, value 2 goes to 0. The empty list was
        // refused above, as the remainder would divide by zero.
        const int next = (dropdown->value() + 1) % static_cast<int>(dropdown->options.size());
        const UiDriver::ActionNote note(UiDriver::Action::Kind::Select, *dropdown->gameObject, {}, next);
        return note.admitted && dropdown->Select(next);
    }
    return false;
}

bool TypeInto(InputField& field, const std::string& text) {
    const UiDriver::ActionNote note(UiDriver::Action::Kind::Type, *field.gameObject, text);
    return note.admitted && field.Type(text);
}

}  // namespace engine
