/*
 * Draws a versus cell from state it does not own: the two picks in the ObjectPooling hub, and the
 * side being picked and the trial flag in the ScrollController. Taps go up to that controller. A
 * cell that finds itself picked also has the controller redraw the card of that side.
 */
#include "flow/selection/ScrollVesus/RowCellView.h"

#include "core/ObjectPooling.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shown.h"
#include "flow/selection/FighterArt.h"
#include "flow/selection/ScrollVesus/ScrollController.h"

namespace UICanvas::ScrollVesus {

RowCellView::RowCellView() : FighterCellView(ScrollController::onSelectedChangeDelegate) {}

ScrollController* RowCellView::Screen() const { return GetComponentInParent<ScrollController>(); }

void RowCellView::OnSelectChar() {
    if (ScrollController* screen = Screen()) screen->SelectCell(this);
}

void RowCellView::ShowBadges(const ElementDataCharacter& record) {
    const ScrollController* screen = Screen();
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!screen || !hub) return;
    const bool playerSide = screen->isChoosePlayer;
    if (record.unlockType == UnlockType::None) {
        SetShown(objLock, false);
        if (imgTypeCollection) imgTypeCollection->SetEnabled(false);
        if (playerSide) SetShown(objTrialAds, false);
        return;
    }
    ShowTypeBadge(record.unlockType);
    if (record.isUsedTrial) {
        const bool isPick = hub->idPlayerChoose == indexData;
        // A trial fighter loses its lock while the player's side is being picked during a trial,
        // and also where it is the player's current pick. On the opponent's side the other trial
        // fighters stay locked.
        SetShown(objLock, !(playerSide && screen->isWatchAdsTrial) && !isPick);
        if (playerSide) SetShown(objTrialAds, false);
    } else {
        SetShown(objLock, true);
        if (playerSide) SetShown(objTrialAds, !screen->isWatchAdsTrial);
    }
}

void RowCellView::InitCheckStateSelect() {
    ScrollController* screen = Screen();
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!screen || !hub) return;
    if (indexData == hub->idPlayerChoose) {
        // The random entry, id 0, carries the player's marker only while the player's side is
        // being picked.
        SetShown(objPlayerChoose, screen->isChoosePlayer || hub->idPlayerChoose != 0);
        screen->SetupInforChar(true);
    } else {
        SetShown(objPlayerChoose, false);
    }
    if (screen->isChoosePlayer) return;
    const bool isNpc = indexData == hub->idNpcChoose;
    SetShown(objCompsChoose, isNpc);
    if (isNpc) screen->SetupInforChar(false);
}

void RowCellView::CheckSelectedState(int id) {
    ScrollController* screen = Screen();
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    const ElementDataCharacter* record = _dataCell();
    if (!screen || !hub || !record) return;
    const bool owned = record->unlockType == UnlockType::None;
    const bool mine = id == indexData;
    if (screen->isChoosePlayer) {
        if (screen->isWatchAdsTrial) {
            SetShown(objTrialAds, false);
            // During a trial the lock stays on fighters that are neither owned nor on trial.
            SetShown(objLock, !owned && !record->isUsedTrial);
        } else if (!owned) {
            SetShown(objTrialAds, true);
            if (imgAva) imgAva->sprite = FighterArt::Avatar(indexData);
        }
        SetShown(objPlayerChoose, mine);
        if (mine) screen->SetupInforChar(true);
        SetShown(objCompsChoose, false);
        return;
    }
    SetShown(objTrialAds, false);
    SetShown(objLock, !owned && !(record->isUsedTrial && hub->idPlayerChoose == indexData));
    SetShown(objCompsChoose, mine);
    if (mine) screen->SetupInforChar(false);
    // A real pick keeps its marker here, so the player's fighter stays visible while the opponent
    // is chosen.
    if (hub->idPlayerChoose == 0) SetShown(objPlayerChoose, false);
}

}  // namespace UICanvas::ScrollVesus
