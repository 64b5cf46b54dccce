#pragma once

#include <functional>

#include "core/records/CharacterPrivateData.h"
#include "core/records/ElementDataCharacter.h"

class PanelGift;
class PopupConfirm;
class PopupNotEnoughMoney;
class PopupUnlockCharacter;
namespace engine {
class Button;
class Component;
class Localize;
class LocalizationParamsManager;
}  // namespace engine

// The unlock button of a fighter's info card: what it reads and what a press does, by the
// fighter's unlock type.
struct UnlockButton {
    engine::Button* btnPrice = nullptr;
    engine::Localize* lcUnlock = nullptr;
    engine::LocalizationParamsManager* lcParamUnlock = nullptr;

    // The popups a press may open; a screen without the gift offer leaves panelGift null.
    struct Popups {
        PopupConfirm* confirm = nullptr;
        PopupNotEnoughMoney* notEnoughMoney = nullptr;
        PanelGift* gift = nullptr;
    };

    void Show(const ElementDataCharacter& record) const;
    // A press on the screen's card for the fighter's collection record; types without an
    // action (purchase, coming soon) and a fighter without a record do nothing. An unlock
    // video is credited to that screen.
    static void Press(engine::Component* screen, int fighterId, const CharacterPrivateData& stats,
                      const Popups& popups);
    // One more watched ad for the fighter; at its requirement the panel stack steps back and
    // the celebration unlocks it, otherwise notYet refreshes what shows the count. The
    // collection is saved either way; a fighter without a record changes nothing.
    static void CountWatchedAd(int fighterId, PopupUnlockCharacter* celebration,
                               const std::function<void(const ElementDataCharacter&)>& notYet);
};
