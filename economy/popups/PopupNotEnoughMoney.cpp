/*
 * Words the popup for the short currency and routes its two buttons. SetText records the currency
 * that both buttons read later, so it has to run before the popup is used. Until then the field
 * says coin.
 */
#include "economy/popups/PopupNotEnoughMoney.h"

#include "core/ObjectPooling.h"
#include "economy/shop/ShopUIController.h"
#include "engine/core/Log.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Text.h"
#include "services/AdsController.h"

namespace {

constexpr int kShopGoldTab = 1;
constexpr int kShopGemTab = 2;

}  // namespace

void PopupNotEnoughMoney::SetText(UnlockType type) {
    unlockType = type;
    const bool gems = type == UnlockType::UnlockGems;
    if (txtNotif) txtNotif->SetTerm(gems ? "NOTENOUGHGEM" : "NOTENOUGHCOIN");
    if (txtWatchAdsBonus) txtWatchAdsBonus->text = gems ? "5 <sprite=1>" : "320 <sprite=0>";
}

void PopupNotEnoughMoney::ShowAdGetResource() {
    AdsController* ads = ObjectPooling::AdsController.get();
    if (!ads) {
        engine::Log::Error("Not-enough popup: no ads controller for the bonus video");
        return;
    }
    ads->ShowRewardedAd(unlockType == UnlockType::UnlockGems ? TypeAds::WatchVideoGetGems : TypeAds::WatchVideoGetGolds,
                        this);
}

void PopupNotEnoughMoney::Button_Shop() {
    // Only coin and gems lead to a shop tab; another unlock type leaves this button without
    // effect, while SetText and the video treat it as coin.
    if (unlockType != UnlockType::UnlockCoin && unlockType != UnlockType::UnlockGems) return;
    ShopUIController* shop = shopUIController ? shopUIController : ShopUIController::THIS.get();
    if (!shop) {
        engine::Log::Error("Not-enough popup: no shop to open");
        return;
    }
    shop->OpenTabInShop(unlockType == UnlockType::UnlockCoin ? kShopGoldTab : kShopGemTab);
}
