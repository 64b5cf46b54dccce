/*
 * Links a collection cell to its screen: a tap goes up to the parent screen, and the screen's
 * selection broadcast comes back down to move the marker.
 */
#include "flow/selection/Collections/RowCellView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "flow/selection/Collections/ScrollController.h"

namespace UICanvas::Collections {

RowCellView::RowCellView() : FighterCellView(ScrollController::onSelectedChangeDelegate) {}

ScrollController* RowCellView::Screen() const { return GetComponentInParent<ScrollController>(); }

void RowCellView::OnSelectChar() {
    ScrollController* screen = Screen();
    // A tap on the fighter already shown is dropped, so its sound and idle skeleton are not
    // started again.
    if (!screen || indexData == screen->indexPlayerCheck) return;
    screen->OnButtonClick(indexData, true);
}

void RowCellView::CheckSelectedState(int id) {
    if (imgPlayerChoose) imgPlayerChoose->SetEnabled(id == indexData);
}

void RowCellView::InitCheckStateSelect() {
    if (ScrollController* screen = Screen()) CheckSelectedState(screen->indexPlayerCheck);
}

}  // namespace UICanvas::Collections
