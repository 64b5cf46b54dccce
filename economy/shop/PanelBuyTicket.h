#pragma once

#include "flow/home/PanelBase.h"

namespace engine {
class GameObject;
class LocalizationParamsManager;
}  // namespace engine

class BossUIController;
class PopupNotEnoughMoney;

// The boss-hunt ticket panel of the home screen: 1 ticket for 5 gems, 12 for 50 gems, 1
// for a rewarded video. A purchase tests the balance before it spends; short of gems, the
// not-enough popup opens instead.
class PanelBuyTicket : public PanelBase {
public:
    struct Offer {
        int gems;
        int tickets;
    };
    static constexpr Offer kSmallOffer{5, 1};
    static constexpr Offer kLargeOffer{50, 12};

    engine::LocalizationParamsManager* lcRecieveTicket = nullptr;  // "value": tickets received
    engine::GameObject* animationRecieve = nullptr;                // replayed on every receipt
    int numberTicketReviceve = 0;
    // The boss-hunt panel, whose ticket label shows every receipt.
    BossUIController* bossUIController = nullptr;
    // The shared not-enough popup; the collection screen's when not wired.
    PopupNotEnoughMoney* popupNotEnoughMoney = nullptr;

    void WatchAdsGetTicket();
    void BuyTicket5Gem();
    void BuyTicket50Gem();
    void ShowRecieveTicket(int numberTicket);

private:
    void Buy(Offer offer);
};
