#pragma once

#include <string>
#include <vector>

#include "core/records/TypeAds.h"
#include "engine/core/Object.h"
#include "flow/home/PanelBase.h"

// Stands in for the shop until the economy work replaces it: a panel the home screen opens,
// registered as THIS, that records the ads controller's calls for its free reward and its
// gold and gem deals without granting them.
class ShopUIController : public PanelBase {
public:
    static engine::Ref<ShopUIController> THIS;

    std::vector<std::string> calls;

    void OnAwake() override;
    void Watch_ADS_Shop_Success();
    // kind: ShopGoldDeals or ShopGemDeals.
    void RewardDealsVideo(TypeAds kind);
    // tab: 1 gold, 2 gems; recorded, the shop's tabs are the shop work's.
    void OpenTabInShop(int tab);
};
