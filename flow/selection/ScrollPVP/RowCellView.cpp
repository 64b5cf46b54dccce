/*
 * Cells of the PVP grid, which keep no pick of their own. A tap goes up to the ScrollController
 * among the parents, and a cell is marked when the picked id equals its indexData.
 */
#include "flow/selection/ScrollPVP/RowCellView.h"

#include "core/ObjectPooling.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shown.h"
#include "flow/selection/ScrollPVP/ScrollController.h"

namespace UICanvas::ScrollPVP {

RowCellView::RowCellView() : FighterCellView(ScrollController::onSelectedChangeDelegate) {}

ScrollController* RowCellView::Screen() const { return GetComponentInParent<ScrollController>(); }

void RowCellView::OnSelectChar() {
    if (ScrollController* screen = Screen()) screen->SelectCell(this);
}

void RowCellView::ShowBadges(const ElementDataCharacter& record) {
    SetShown(objLock, record.unlockType != UnlockType::None);
    if (imgTypeCollection) imgTypeCollection->SetEnabled(false);
}

// The picked cell also redraws the player's card, so the card follows the marker without a
// separate call.
void RowCellView::Mark(bool isPick) {
    SetShown(objPlayerChoose, isPick);
    if (!isPick) return;
    if (ScrollController* screen = Screen()) screen->SetupInforChar();
}

void RowCellView::InitCheckStateSelect() {
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    if (hub) Mark(indexData == hub->idPlayerChoose);
}

void RowCellView::CheckSelectedState(int id) { Mark(id == indexData); }

}  // namespace UICanvas::ScrollPVP
