/*
 * Shows one pack at a time in a popup and steps through the catalogue with two arrows. SetData is
 * the single way in: it stores the pack, fills the widgets, hides arrows that lead nowhere and
 * opens the panel, and the arrow handlers call it again with the neighbouring pack. jumpDataIndex,
 * the pack's enum value, picks the picture and is the starting point for finding neighbours.
 * ClickBuy works from the stored copy.
 */
#include "economy/shop/PackMainController.h"

#include "core/ObjectPooling.h"
#include "economy/iap/IAPManager.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/json/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Text.h"
#include "flow/home/ClassStack.h"
#include "flow/home/MainMenuCanvas.h"
#include "services/AnalyticsLogEvent.h"

namespace {

void SetShown(engine::Button* button, bool shown) {
    if (button) button->gameObject->SetActive(shown);
}

}  // namespace

void PackMainController::SetData(const IapElement& pack) {
    iapCache = pack;
    jumpDataIndex = static_cast<int>(pack.iapEnum);
    if (MainMenuCanvas* home = ObjectPooling::MainMenu.get()) {
        // The enum value indexes the home screen's picture list directly, so that list must follow
        // the enum's order. A value outside the list leaves the previous picture in place.
        if (jumpDataIndex >= 0 && jumpDataIndex < static_cast<int>(home->listImgPackMain.size())) {
            ShowPicture(home->listImgPackMain[jumpDataIndex]);
        }
    }
    // The term is the pack's name with a suffix: a name of "Abc" looks up "AbcPack".
    if (txtNamePack) txtNamePack->SetTerm(pack.strNamePack + "Pack");
    if (txtDesPack) txtDesPack->text = pack.strDescription;
    if (paramSale) paramSale->SetParameterValue("saleValue", pack.strSale);
    // The old price decides for both texts, so an offline price never stands beside an online one.
    const bool offline = pack.strLocalPriceOnlineFake.empty();
    if (txtDeals) txtDeals->text = offline ? pack.strPriceOffReal : pack.strLocalPriceOnlineReal;
    if (txtDealsOld) txtDealsOld->text = offline ? pack.strPriceOffFake : pack.strLocalPriceOnlineFake;
    CheckArrowPack();
    OpenPanel(ClassStack::kPopup, true);
}

void PackMainController::ShowPicture(const std::string& key) {
    if (!imgPack || key.empty()) return;
    if (loadedPictures_.contains(key)) {
        imgPack->sprite = key;
        return;
    }
    // The load can finish after the carousel is gone, so the callback holds a Ref and tests it
    // instead of capturing this.
    engine::Ref<PackMainController> self(this);
    engine::Assets::CompleteLater([self, key] {
        PackMainController* carousel = self.get();
        if (!carousel) return;
        carousel->loadedPictures_.insert(key);
        // A later pack shown meanwhile keeps its own picture.
        const int shown = carousel->jumpDataIndex;
        MainMenuCanvas* home = ObjectPooling::MainMenu.get();
        const bool current = home && shown >= 0 && shown < static_cast<int>(home->listImgPackMain.size()) &&
                             home->listImgPackMain[shown] == key;
        if (current && carousel->imgPack) carousel->imgPack->sprite = key;
    });
}

void PackMainController::CheckArrowPack() {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) return;
    // This only ever hides an arrow. Showing one again is left to the click handlers.
    if (!hub->iapData.GetNextPack(jumpDataIndex)) SetShown(btnRight, false);
    if (!hub->iapData.GetPrevPack(jumpDataIndex)) SetShown(btnLeft, false);
}

void PackMainController::Button_Right() {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) return;
    if (const IapElement* next = hub->iapData.GetNextPack(jumpDataIndex)) {
        SetData(*next);
    } else {
        SetShown(btnRight, false);
    }
    // Has to follow SetData, whose arrow check can hide this button but not bring it back. After a
    // step right there is a pack to return to.
    SetShown(btnLeft, true);
}

void PackMainController::Button_Left() {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) return;
    if (const IapElement* prev = hub->iapData.GetPrevPack(jumpDataIndex)) {
        SetData(*prev);
    } else {
        SetShown(btnLeft, false);
    }
    SetShown(btnRight, true);
}

void PackMainController::ClickBuy() {
    if (!iapCache) return;
    if (IAPManager* store = IAPManager::THIS.get()) {
        store->BuyProductID(iapCache->iapEnum);
    } else {
        engine::Log::Error("Pack carousel: no store client to buy from");
    }
    // The click is logged whether or not a store client was there to take the order.
    if (AnalyticsLogEvent* analytics = ObjectPooling::AnalyticsLogEvent.get()) {
        analytics->LogEventWithString("IAP_CLICKED_" +
                                      std::string(engine::EnumNames<IapEnum>::Name(iapCache->iapEnum)) + "_Home");
    }
}
