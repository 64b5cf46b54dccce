/*
 * Fills a scroller with rows of avatars and holds a pending choice apart from the saved one. The
 * hub's sprites become a flat list, which the scroller's callbacks cut into rows. Picks arrive
 * through the static notification, which updates both this object's pending value and the cells'
 * highlights. ShowPanel resets that value from the saved record, and only ConfirmChooseAvatar
 * writes it back.
 */
#include "online/leaderboard/PickAvatar/ScrollController.h"

#include <algorithm>

#include "core/ObjectPooling.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ResetHooks.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollerController.h"
#include "online/identity/PlayerBadge.h"
#include "online/leaderboard/PickAvatar/CellView.h"

namespace UICanvas::PickAvatar {

engine::Ref<ScrollController> ScrollController::THIS;

// The notification is static and outlives any one picker, so a reset has to drop its listeners as
// well as the instance reference.
ENGINE_RESET_HOOK(PickAvatarScrollController_THIS, [] {
    ScrollController::THIS = nullptr;
    ScrollController::onSelectedChangeDelegate.RemoveAllListeners();
});

void ScrollController::Start() {
    THIS = this;
    if (vScroller) vScroller->SetDataSource(this);
    if (!cgThis) cgThis = gameObject->GetComponent<engine::CanvasGroup>();
    engine::Ref<ScrollController> self(this);
    listener_ = onSelectedChangeDelegate.AddListener([self](int avatar) {
        // Cells raise the notification without knowing the picker; this listener is how their pick
        // reaches ConfirmChooseAvatar.
        if (ScrollController* picker = self.get()) picker->selected_ = avatar;
    });
    InitData();
}

void ScrollController::OnDestroy() {
    if (listener_ != 0) onSelectedChangeDelegate.RemoveListener(listener_);
    listener_ = 0;
}

void ScrollController::InitData() {
    _data.clear();
    if (const ObjectPooling* hub = ObjectPooling::THIS.get()) {
        for (int i = kFirstAvatar; i < static_cast<int>(hub->sprCharacterUnlocks.size()); ++i) {
            // Indexes without an avatar are skipped, so a position in the list can't be used as an
            // avatar id.
            if (PlayerBadge::HasAvatar(i)) _data.push_back(DataCell{i});
        }
    } else {
        engine::Log::Error("Avatar picker: no data hub; the list is empty");
    }
    if (vScroller) vScroller->ReloadData();
}

void ScrollController::ShowPanel() {
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) {
        engine::Log::Error("Avatar picker: no data hub");
        return;
    }
    if (cgThis) cgThis->SetShown(true);
    const int avatar = hub->dataPVP.avatar;
    // Discards a pick left from an earlier, unconfirmed visit. The value is set before the jump
    // because rows filled from then on take their highlight from it.
    selected_ = avatar;
    onSelectedChangeDelegate.Invoke(avatar);
    if (vScroller) vScroller->JumpToDataIndex(RowOf(avatar));
}

void ScrollController::OnButtonClick(int index) { onSelectedChangeDelegate.Invoke(index); }

void ScrollController::ConfirmChooseAvatar() {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) {
        engine::Log::Error("Avatar picker: no data hub; nothing confirmed");
        return;
    }
    // The record is changed before it is saved, and the pictures and upload use the same pending
    // value.
    hub->dataPVP.avatar = selected_;
    hub->SavePVPData();
    PlayerBadge::ShowAvatar(imgAvatarChangeSetting, selected_);
    PlayerBadge::ShowAvatar(imgAvatarChange, selected_);
    hub->UpdateAvatar(selected_);
    ClosePanel();
}

void ScrollController::ClosePanel() {
    if (cgThis) cgThis->SetShown(false);
}

int ScrollController::CellsPerRow() const {
    // Guards the divisions in RowOf and GetNumberOfCells against a zero or negative setting.
    if (numberOfCellsPerRow > 0) return numberOfCellsPerRow;
    engine::Log::Error("Avatar picker: " + std::to_string(numberOfCellsPerRow) + " cells per row; taken as 1");
    return 1;
}

int ScrollController::RowOf(int avatar) const {
    const auto found =
        std::find_if(_data.begin(), _data.end(), [avatar](const DataCell& cell) { return cell.idAvatar == avatar; });
    if (found == _data.end()) return 0;
    // Divides the position, not the id: with 9 per row and no gaps, avatar 12 is at position 10,
    // hence row 1.
    return static_cast<int>(found - _data.begin()) / CellsPerRow();
}

int ScrollController::GetNumberOfCells(engine::ScrollerController*) {
    const int perRow = CellsPerRow();
    // Rounds up so that a partly filled last row counts: 20 avatars at 9 per row give 28 / 9 = 3
    // rows; an empty list gives 0.
    return (static_cast<int>(_data.size()) + perRow - 1) / perRow;
}

float ScrollController::GetCellViewSize(engine::ScrollerController*, int) { return kRowHeight; }

engine::ScrollerCellView* ScrollController::GetCellView(engine::ScrollerController* scroller, int dataIndex, int) {
    engine::ScrollerCellView* view = scroller->GetCellView(vCellViewPrefab);
    auto* row = dynamic_cast<CellView*>(view);
    if (!row) {
        if (view) engine::Log::Error("Avatar picker: row template \"" + vCellViewPrefab + "\" is not an avatar row");
        return view;
    }
    const int perRow = CellsPerRow();
    // Row 1 at 9 per row starts at entry 9 and is named "Cell 9 to 17", even when the list ends
    // sooner.
    const int first = dataIndex * perRow;
    row->gameObject->name = "Cell " + std::to_string(first) + " to " + std::to_string(first + perRow - 1);
    row->SetData(_data, static_cast<size_t>(first), selected_);
    return row;
}

}  // namespace UICanvas::PickAvatar
