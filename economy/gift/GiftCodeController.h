#pragma once

#include <string>

#include "economy/gift/GiftCodeData.h"
#include "flow/home/PanelBase.h"

namespace engine {
class InputField;
class Localize;
class Text;
}  // namespace engine

class PopupUnlockCharacter;

// The gift-code page, opened from the settings. A code is accepted when it is in the game's
// list, not redeemed on this device yet and the one remote configuration publishes now; its
// position in the list picks the gift: a fighter still locked, gold and gems, or a catalogue
// product. The code is marked redeemed in the same save that credits its gift.
class GiftCodeController : public PanelBase {
public:
    static constexpr int kFirstProductPosition = 101;
    static constexpr int kLastProductPosition = 112;
    static constexpr int kFighterPositions = 100;  // positions 0 to 99 may give fighter p

    engine::InputField* inputGiftCode = nullptr;
    engine::Localize* txtInfor = nullptr;
    GiftCodeData giftCodeData;
    PopupUnlockCharacter* panelUnlockCharacter = nullptr;
    PanelBase* giftGoldGem = nullptr;  // shows a gold and gem gift
    engine::Text* txtGold = nullptr;
    engine::Text* txtGem = nullptr;
    int gold = 0;
    int gem = 0;

    void FirstOpenPanel() override;
    void ConfirmGift();
    // The gold and gem card's claim: the gift is credited already, so it closes the card.
    void GetRewardGiftGoldGem();
    void ClosePanel();
    // Closes the page and grants the catalogue product of a position from 101 to 112;
    // other positions grant nothing.
    void WaitResult(int position);

private:
    void GiveFighter(int id);
    void GiveGoldAndGems(int position);
};
