#pragma once

#include "core/records/UnlockType.h"
#include "flow/home/PanelBase.h"

namespace engine {
class Localize;
class Text;
}  // namespace engine

class ShopUIController;

// Shown when gold or gems are short for a price: a rewarded video gives +320 gold or +5
// gems (the ads controller pays it through the counters), and the shop button opens the
// shop on the short currency's tab.
class PopupNotEnoughMoney : public PanelBase {
public:
    engine::Localize* txtNotif = nullptr;
    ShopUIController* shopUIController = nullptr;    // the registered shop when not wired
    UnlockType unlockType = UnlockType::UnlockCoin;  // the currency that is short
    engine::Text* txtWatchAdsBonus = nullptr;

    void SetText(UnlockType type);
    void ShowAdGetResource();
    void Button_Shop();
};
