#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/records/IapEnum.h"
#include "core/records/RewardType.h"
#include "core/records/TypeAds.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "flow/home/PanelBase.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
class Toggle;
class Transform;
}  // namespace engine

class DealElementShop;

// The home screen's shop: tabs of offers (tab 1 gold, tab 2 gems), free gold or gems for a
// rewarded video, three gold and three gem video deals a day growing deal by deal, and the
// in-app products as tiles with first-purchase badges. The deals' counters live in the
// player record and are reset at most once per calendar day, when the shop starts.
class ShopUIController : public PanelBase {
public:
    static constexpr int kDealsPerDay = 3;
    static constexpr float kFreeGold = 300;
    static constexpr float kFreeGems = 6;
    static constexpr int kGoldTab = 1;
    static constexpr int kGemTab = 2;

    static engine::Ref<ShopUIController> THIS;  // the shop that woke last

    std::vector<engine::Toggle*> toggleShops;
    std::vector<engine::GameObject*> objToggleActives;
    std::vector<engine::Image*> imgToggleIcons;
    std::vector<std::string> sprOnToggles;
    std::vector<std::string> sprOfToggles;
    std::vector<engine::CanvasGroup*> cgPanelShops;
    std::vector<engine::Text*> txtToggles;
    engine::Color disableColor{0.55f, 0.5f, 0.46f, 1};
    int currentCgShopOpen = 0;
    RewardType typeRewardVideo = RewardType::Gold;
    engine::Transform* posGetFree = nullptr;
    std::vector<DealElementShop*> listDealGold;
    std::vector<DealElementShop*> listDealGem;
    std::vector<int> listGoldDealsReward{500, 1000, 2000};
    std::vector<int> listGemDealsReward{5, 10, 20};
    engine::GameObject* objFirstPurchaseConvenient = nullptr;
    std::vector<engine::GameObject*> objFirstPurchaseGolds;
    std::vector<engine::GameObject*> objFirstPurchaseGems;
    PanelBase* panelRemoveAds = nullptr;
    PanelBase* panelUnlockAllHero = nullptr;
    engine::GameObject* objNotiFreeGift = nullptr;

    void OnAwake() override;
    void Start() override;

    void OpenTabInShop(int index);
    void ToggleModeClick(int index);
    void ChangeTabShop(int index);

    // typeReward: 0 gold, 1 gems; other values do nothing.
    void ShowReward(int typeReward);
    void Watch_ADS_Shop_Success();
    // kind: ShopGoldDeals works on gold, any other kind on gems.
    void RewardDealsVideo(TypeAds type);
    void SetStateDealsGold();
    void SetStateDealsGem();

    void CheckFirstPurchaseConvenient();
    void CheckFirstPurchaserGold();
    void CheckFirstPurchaserGem();
    void CheckNotiFreeTab();
    // The three badge checks together (after a purchase set a flag).
    void CheckFirstPurchases();

    // The product tiles' buy buttons: logs the click, then starts the purchase.
    void BuyProductWithID(int product);
    // The grant of what is bought is PurchaseGrant's: it must run with the shop closed too
    // (a purchase the store delivers again at the next start).
    void ActualBuyProductWithID(int product);

private:
    static void ShowDeals(const std::vector<DealElementShop*>& slots, int taken);
    engine::Vector3 DealPosition(const std::vector<DealElementShop*>& slots, int index) const;
};
