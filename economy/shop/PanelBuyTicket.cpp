/*
 * Sells boss-hunt tickets for gems and requests the video that earns one. Both gem buttons go
 * through Buy, which either spends the gems and passes the tickets to ShowRecieveTicket or opens
 * the not-enough popup. ShowRecieveTicket credits and saves the tickets, then refreshes the
 * labels. It credits its argument but displays numberTicketReviceve, so that field must be set
 * before the call.
 */
#include "economy/shop/PanelBuyTicket.h"

#include <string>

#include "core/ObjectPooling.h"
#include "economy/currency/CoinGemController.h"
#include "economy/popups/PopupNotEnoughMoney.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "flow/home/ClassStack.h"
#include "flow/selection/Collections/ScrollController.h"
#include "modes/bosshunt/BossUIController.h"
#include "services/AdsController.h"

void PanelBuyTicket::WatchAdsGetTicket() {
    numberTicketReviceve = 1;
    if (AdsController* ads = ObjectPooling::AdsController.get()) {
        ads->ShowRewardedAd(TypeAds::AdsGetFreeTicket);
    } else {
        engine::Log::Error("Ticket panel: no ads controller for the ticket video");
    }
}

void PanelBuyTicket::BuyTicket5Gem() { Buy(kSmallOffer); }

void PanelBuyTicket::BuyTicket50Gem() { Buy(kLargeOffer); }

void PanelBuyTicket::Buy(Offer offer) {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    CoinGemController* counters = CoinGemController::THIS.get();
    // Both objects are checked before any gems are spent, so a missing one leaves the balance
    // untouched.
    if (!hub || !counters) {
        engine::Log::Error("Ticket panel: no data hub or currency counters; nothing bought");
        return;
    }
    // An exact balance is enough: with 5 gems the small offer passes, changes the gems by -5 and
    // gives 1 ticket.
    if (hub->UserEmpty.gems >= static_cast<float>(offer.gems)) {
        numberTicketReviceve = offer.tickets;
        counters->Change_Gem(-static_cast<float>(offer.gems));
        ShowRecieveTicket(offer.tickets);
        return;
    }
    PopupNotEnoughMoney* popup = popupNotEnoughMoney;
    if (!popup) {
        if (auto* collection = UICanvas::Collections::ScrollController::THIS.get()) {
            popup = collection->m_PopupNotEnoughMoney;
        }
    }
    if (!popup) {
        engine::Log::Error("Ticket panel: no not-enough popup to open");
        return;
    }
    popup->SetText(UnlockType::UnlockGems);
    popup->OpenPanel(ClassStack::kPopup, true);
}

void PanelBuyTicket::ShowRecieveTicket(int numberTicket) {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) {
        engine::Log::Error("Ticket panel: no data hub; the tickets are lost");
        return;
    }
    hub->UserEmpty.yourTicket += numberTicket;
    hub->SaveUserEmpty();
    if (lcRecieveTicket) lcRecieveTicket->SetParameterValue("value", std::to_string(numberTicketReviceve));
    if (animationRecieve) {
        // Setting an active object active again would change nothing, so it is switched off first
        // to restart the effect.
        animationRecieve->SetActive(false);
        animationRecieve->SetActive(true);
    }
    if (bossUIController) bossUIController->ShowYourTicket();
}
