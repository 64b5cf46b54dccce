/*
 * Runs the gallery screen. Opening it rebuilds the grid and then replays the last selection; a tap
 * takes the same path through OnButtonClick, which stores the id, broadcasts it to the cells and
 * fills the info card. SetupInforChar leaves the chosen fighter's record and id in the cache
 * fields, and ButtonPrice and WatchAdsUnlock work from those, so a selection has to come before
 * either.
 */
#include "flow/selection/Collections/ScrollController.h"

#include <string>

#include "economy/gift/PanelGift.h"
#include "engine/core/ResetHooks.h"
#include "engine/ui/CanvasGroup.h"
#include "flow/selection/FighterArt.h"
#include "flow/selection/SelectionServices.h"

namespace UICanvas::Collections {

engine::Ref<ScrollController> ScrollController::THIS;
engine::UiEvent<int> ScrollController::onSelectedChangeDelegate;

// These statics belong to no single screen object, so the reset clears the pointer and the
// listeners itself.
ENGINE_RESET_HOOK(Collections_ScrollController, [] {
    ScrollController::THIS = nullptr;
    ScrollController::onSelectedChangeDelegate.RemoveAllListeners();
});

void ScrollController::Start() {
    THIS = this;
    Reload();
}

void ScrollController::FirstOpenPanel() { Reload_Data(); }

// The first record of the list, the random entry, has no place in the gallery.
void ScrollController::Reload() { RebuildCells(1); }

void ScrollController::Reload_Data() {
    Reload();
    // The kept selection is replayed without the click sound, since no one tapped.
    OnButtonClick(indexPlayerCheck, false);
}

void ScrollController::OnButtonClick(int id, bool isSound) {
    if (isSound) Sound_Button_Click();
    indexPlayerCheck = id;
    onSelectedChangeDelegate.Invoke(id);
    SetupInforChar(id);
}

void ScrollController::SetupInforChar(int id) {
    ObjectPooling* hub = SelectionServices::Hub();
    if (!hub) return;
    const auto tapped = hub->dataCharacter.GetPrivateData(id);
    if (!tapped) {
        engine::Log::Error("Collection: no stats record for fighter " + std::to_string(id));
        return;
    }
    cacheElementData = *tapped;
    cacheCollectionData = static_cast<int>(tapped->name);
    // The custom hero's card shows the stats of the player's current class: class index 0 reads
    // record 190, index 3 reads 2 * 3 + 190 = 196. The cache above keeps the tapped id, so the
    // unlock button still deals with the custom hero's own record.
    const int shownId = id == static_cast<int>(CharacterID::Custom) ? 2 * hub->UserEmpty.indexClass + 190 : id;
    const auto shown = hub->dataCharacter.GetPrivateData(shownId);
    if (!shown) {
        engine::Log::Error("Collection: no stats record for fighter " + std::to_string(shownId));
        return;
    }
    newCharacterPrivateData = *shown;
    card.Show(newCharacterPrivateData);
    // An empty name marks a custom record, which is drawn from the composed look at twice the
    // scale.
    if (newCharacterPrivateData.strName.empty()) {
        FighterArt::ShowCustomHero(skeletonPlayer, vectorScale * 2.0f);
    } else {
        FighterArt::ShowIdle(skeletonPlayer, newCharacterPrivateData, vectorScale);
    }
    if (const ElementDataCharacter* record = hub->GetDataCollectElementById(cacheCollectionData)) {
        unlock.Show(*record);
    }
}

void ScrollController::Sound_Button_Click() { SelectionServices::PlayClick(); }

void ScrollController::ButtonPrice() {
    UnlockButton::Press(this, cacheCollectionData, cacheElementData,
                        {m_PopupConfirm, m_PopupNotEnoughMoney, panelGift});
}

void ScrollController::OpenPanelGift() {
    if (panelGift) panelGift->OpenPanel(1, false);
}

void ScrollController::WatchAdsUnlock() {
    UnlockButton::CountWatchedAd(cacheCollectionData, m_PopupUnlockCharacter,
                                 [this](const ElementDataCharacter& record) { unlock.Show(record); });
}

}  // namespace UICanvas::Collections
