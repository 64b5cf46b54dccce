/*
 * Fills one reusable grid cell and keeps it in step with the screen's selection. SetData stores
 * the id before anything else needs it, because the record lookup, the listener and the marker
 * check all read indexData. The listener captures this cell, so OnDestroy has to detach it.
 */
#include "flow/selection/FighterCellView.h"

#include <string>

#include "core/ObjectPooling.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "flow/selection/FighterArt.h"

void FighterCellView::SetData(std::optional<int> id) {
    if (button) button->interactable = id.has_value();
    if (!id) {
        // An emptied cell keeps its old indexData; the hidden container is what tells
        // FighterGrid::FindCell to pass it over.
        if (containObject) containObject->SetActive(false);
        if (imgTypeCollection) imgTypeCollection->SetEnabled(false);
        gameObject->name = "Empty";
        return;
    }
    if (containObject) containObject->SetActive(true);
    indexData = *id;
    gameObject->name = "Fighter" + std::to_string(indexData);
    if (imgAva) imgAva->sprite = FighterArt::Avatar(indexData);
    if (const ElementDataCharacter* record = _dataCell()) {
        ShowBadges(*record);
    } else {
        engine::Log::Error("Fighter grid: no collection record for fighter " + std::to_string(indexData));
    }
    Attach();
    // The broadcast reports only later changes, so a cell just scrolled into view has to fetch the
    // current selection itself.
    InitCheckStateSelect();
}

ElementDataCharacter* FighterCellView::_dataCell() const {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    return hub ? hub->GetDataCollectElementById(indexData) : nullptr;
}

void FighterCellView::ShowBadges(const ElementDataCharacter& record) {
    // UnlockType::None means owned. Lock and badge are set in both cases, since a reused cell may
    // still show those of its last fighter.
    const bool owned = record.unlockType == UnlockType::None;
    if (objLock) objLock->SetActive(!owned);
    if (owned) {
        if (imgTypeCollection) imgTypeCollection->SetEnabled(false);
    } else {
        ShowTypeBadge(record.unlockType);
    }
}

void FighterCellView::ShowTypeBadge(UnlockType unlockType) {
    if (!imgTypeCollection) return;
    imgTypeCollection->sprite = FighterArt::TypeCollectionBadge(unlockType);
    imgTypeCollection->SetEnabled(true);
}

void FighterCellView::Attach() {
    // SetData attaches on each fill, so the previous listener goes first; otherwise one cell would
    // answer a broadcast several times. An id of 0 means none is attached.
    if (listenerId_ != 0) selection_.RemoveListener(listenerId_);
    // A row waiting for reuse keeps its last fighter; it must not answer for it.
    listenerId_ = selection_.AddListener([this](int id) {
        if (gameObject->activeInHierarchy()) CheckSelectedState(id);
    });
}

void FighterCellView::OnDestroy() {
    if (listenerId_ != 0) selection_.RemoveListener(listenerId_);
    listenerId_ = 0;
}
