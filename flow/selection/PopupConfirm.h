#pragma once

#include <string>

#include "core/records/CharacterPrivateData.h"
#include "core/records/ElementDataCharacter.h"
#include "flow/home/PanelBase.h"

class CustomHeroPanel;
class PopupUnlockCharacter;
namespace engine {
class LocalizationParamsManager;
}

// Asks the player to confirm buying a fighter or a custom hero class for its gold or gem
// price; the screen that offers the unlock has checked the balance. Confirming while the
// custom hero panel is fully shown first lets that panel apply the bought class; then it pays
// and hands the fighter to the unlock celebration, which unlocks and saves it.
class PopupConfirm : public PanelBase {
public:
    engine::LocalizationParamsManager* lcInfor = nullptr;  // "value", "name", "iconResource"
    PopupUnlockCharacter* popupUnlockCharacter = nullptr;
    CustomHeroPanel* customHeroPanel = nullptr;  // the home screen's
    // Copies: the collection may be re-sorted while the popup is open.
    ElementDataCharacter cacheElement;
    CharacterPrivateData newCharacterPrivateData;

    void SetText(const ElementDataCharacter& m_cacheElement, const CharacterPrivateData& m_newCharacterPrivateData);
    void ConfirmUnlock();

    // The label of the custom class an id belongs to; empty for any other id.
    static std::string CustomClassLabel(int id);
};
