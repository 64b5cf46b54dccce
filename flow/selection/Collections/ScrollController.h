#pragma once

#include "core/records/CharacterPrivateData.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/ui/UiEvent.h"
#include "flow/selection/Collections/CellView.h"
#include "flow/selection/FighterGrid.h"
#include "flow/selection/FighterInfoCard.h"
#include "flow/selection/UnlockButton.h"

class PanelGift;
class PopupConfirm;
class PopupNotEnoughMoney;
class PopupUnlockCharacter;
namespace engine {
class SkeletonGraphic;
}

namespace UICanvas::Collections {

// The gallery of every fighter, with an info card for the one last tapped and its unlock
// button. It stores no pick, and holds the popups the other screens open.
class ScrollController : public FighterGrid<DataCell, CellView> {
public:
    static constexpr float kRowHeight = 138;

    static engine::Ref<ScrollController> THIS;
    static engine::UiEvent<int> onSelectedChangeDelegate;

    // Kept between openings for the whole load of the home scene.
    int indexPlayerCheck = static_cast<int>(CharacterID::C_2Talvo);
    FighterInfoCard card;  // lcName, lcParamHP, lcParamMP, lcParamATK, lcParamCrit
    UnlockButton unlock;   // btnPrice, lcUnlock, lcParamUnlock
    engine::SkeletonGraphic* skeletonPlayer = nullptr;
    CharacterPrivateData newCharacterPrivateData;
    PopupConfirm* m_PopupConfirm = nullptr;
    PopupNotEnoughMoney* m_PopupNotEnoughMoney = nullptr;
    PopupUnlockCharacter* m_PopupUnlockCharacter = nullptr;
    CharacterPrivateData cacheElementData;
    // The tapped fighter's collection record, by id: unlocks re-sort the collection.
    int cacheCollectionData = -1;
    PanelGift* panelGift = nullptr;
    engine::Vector3 vectorScale = engine::Vector3::one();

    void Start() override;
    void FirstOpenPanel() override;

    void Reload();
    void Reload_Data();
    void OnButtonClick(int id, bool isSound);
    void SetupInforChar(int id);
    void Sound_Button_Click();
    void ButtonPrice();
    void OpenPanelGift();
    // The ads controller's call once the unlock video this screen asked for is watched,
    // whether or not the screen is still fully shown.
    void WatchAdsUnlock();

protected:
    float RowHeight() const override { return kRowHeight; }
};

}  // namespace UICanvas::Collections
