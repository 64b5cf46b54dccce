/*
 * Fills a shop tile from the catalogue entry for idPack and keeps it current through two store
 * events. Start draws the tile and then subscribes: loaded prices redraw the price text, and a
 * purchase may hide the tile. iapData is the tile's own copy, only as fresh as the last ShowInfor
 * or ShowLocalPrice.
 */
#include "economy/shop/PackElementShop.h"

#include "core/ObjectPooling.h"
#include "economy/iap/IAPManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Text.h"
#include "flow/home/MainMenuCanvas.h"

namespace {

constexpr int kNonConsumable = 1;

}  // namespace

std::string PackElementShop::PriceText(const std::string& oldPrice, const std::string& price) {
    return "<color=#847c76><s>" + oldPrice + "</s></color><sprite=3><size=70><color=#322418><voffset=-6>" + price;
}

void PackElementShop::Start() {
    ShowInfor();
    // Both callbacks capture this, so the ids are kept for OnDestroy; a listener left behind would
    // call into a destroyed tile.
    pricesListener_ = IAPManager::onValueIapLoaded.AddListener([this] { ShowLocalPrice(); });
    boughtListener_ = IAPManager::onPackBought.AddListener([this](IapEnum bought) { CheckPackBought(bought); });
}

void PackElementShop::OnDestroy() {
    IAPManager::onValueIapLoaded.RemoveListener(pricesListener_);
    IAPManager::onPackBought.RemoveListener(boughtListener_);
}

void PackElementShop::ShowInfor() {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    const IapElement* entry = hub ? hub->iapData.GetElementIapById(idPack) : nullptr;
    if (!entry) {
        engine::Log::Error("Shop tile: the catalogue has no entry " +
                           std::string(engine::EnumNames<IapEnum>::Name(idPack)));
        return;
    }
    iapData = *entry;
    // A consumable can be bought again, so the bought flag alone does not hide its tile.
    if (iapData.isBought && iapData.productType == kNonConsumable) {
        Hide();
        return;
    }
    if (txtNamePack) txtNamePack->SetTerm(iapData.strNamePack);
    // Until the store's prices are in the catalogue this string is empty, and the catalogue's
    // offline pair is shown instead.
    if (!iapData.strLocalPriceOnlineReal.empty()) {
        ShowLocalPrice();
    } else if (txtPrice) {
        txtPrice->text = PriceText(iapData.strPriceOffFake, iapData.strPriceOffReal);
    }
}

void PackElementShop::ShowLocalPrice() {
    // The prices were copied into the catalogue; the tile's copy is refreshed from it.
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (const IapElement* entry = hub ? hub->iapData.GetElementIapById(idPack) : nullptr) iapData = *entry;
    if (txtPrice) txtPrice->text = PriceText(iapData.strLocalPriceOnlineFake, iapData.strLocalPriceOnlineReal);
}

void PackElementShop::CheckPackBought(IapEnum bought) {
    // The bundle hides non-consumable tiles other than its own too. The RemoveAds tile goes only
    // if the "RemoveAds" preference exists by the time this event arrives.
    if (bought == IapEnum::OneForAllPack) {
        if (iapData.productType == kNonConsumable &&
            (idPack != IapEnum::RemoveAds || engine::PlayerPrefs::HasKey("RemoveAds"))) {
            Hide();
        }
    } else if (bought == idPack && iapData.productType == kNonConsumable) {
        Hide();
    }
    if (MainMenuCanvas* home = ObjectPooling::MainMenu.get()) home->SetPackData();
}

void PackElementShop::Hide() { gameObject->SetActive(false); }
