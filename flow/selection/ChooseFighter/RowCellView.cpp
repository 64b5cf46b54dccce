/*
 * Marks the grid cell whose id matches the current fighter. A click goes to the screen's
 * SelectCell, and the selection event handed to the base class carries the new id; the matching
 * cell then has the screen fill its info card.
 */
#include "flow/selection/ChooseFighter/RowCellView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "flow/selection/ChooseFighter/ScrollController.h"

namespace UICanvas::ChooseFighter {

RowCellView::RowCellView() : FighterCellView(ScrollController::onSelectedChangeDelegate) {}

ScrollController* RowCellView::Screen() const { return GetComponentInParent<ScrollController>(); }

void RowCellView::OnSelectChar() {
    if (ScrollController* screen = Screen()) screen->SelectCell(indexData);
}

void RowCellView::CheckSelectedState(int id) { ShowMarker(id); }

void RowCellView::InitCheckStateSelect() {
    // Takes the id from the screen's cache, so a cell can set its marker without waiting for a
    // selection event.
    if (ScrollController* screen = Screen()) ShowMarker(screen->indexCharacterCache);
}

void RowCellView::ShowMarker(int id) {
    const bool mine = id == indexData;
    if (objPlayerChoose) objPlayerChoose->SetActive(mine);
    if (!mine) return;
    if (ScrollController* screen = Screen()) screen->SetupInforChar(indexData);
}

}  // namespace UICanvas::ChooseFighter
