/*
 * Builds the shop, the pack carousel, the ticket panel and the restore notice as object trees
 * under a canvas, and wires their buttons to the controllers. Small helpers make a tile, a deal
 * slot or a closable panel; the page builders combine them and store the results in the shop's
 * lists. Position carries meaning in those lists: tab i belongs to page i, and deals and badges
 * keep the order in which they were added. Singletons such as the home screen and the store are
 * looked up at the click, so they need not exist while the panels are built.
 */
#include "economy/shop/ShopLayout.h"

#include <string>

#include "core/ObjectPooling.h"
#include "economy/iap/IAPManager.h"
#include "economy/iap/PopupRestorePurchases.h"
#include "economy/shop/DealElementShop.h"
#include "economy/shop/PackElementShop.h"
#include "economy/shop/PackMainController.h"
#include "economy/shop/PanelBuyTicket.h"
#include "economy/shop/ShopUIController.h"
#include "engine/core/GameObject.h"
#include "engine/json/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "flow/UiBuilder.h"
#include "flow/home/MainMenuCanvas.h"

namespace {

using engine::Transform;
using uibuild::Child;
using uibuild::NewButton;

// Raising this number takes a new term and a page builder call as well, since BuildShopPanel fills
// pages 0, 1 and 2 by fixed index.
constexpr int kTabs = 3;
const char* const kTabTerms[kTabs] = {"SHOP_TAB_PACKS", "SHOP_TAB_GOLD", "SHOP_TAB_GEMS"};

// Closing goes through the home screen's back handling instead of hiding the panel directly.
// Without a home screen the click does nothing.
void BackThroughHome() {
    if (MainMenuCanvas* home = ObjectPooling::MainMenu.get()) home->BackClick();
}

template <class Panel>
Panel* NewClosablePanel(Transform* canvas, const std::string& name, const std::string& title = {}) {
    Panel* panel = uibuild::NewPanel<Panel>(canvas, name, title);
    NewButton(panel->transform, "ButtonClose", BackThroughHome);
    return panel;
}

std::string TileName(IapEnum product) { return "Tile_" + std::string(engine::EnumNames<IapEnum>::Name(product)); }

// Returns the first-purchase badge for the caller to store, or null when the tile has none. The
// tile itself is not returned; it stays reachable through the object tree.
engine::GameObject* NewTile(ShopUIController* shop, Transform* page, IapEnum product, bool badge) {
    engine::GameObject* object = Child(page, TileName(product));
    auto* tile = object->AddComponent<PackElementShop>();
    // The tile's Start looks up the catalogue by idPack, so this must be set before Start runs, or
    // the tile would show its default product.
    tile->idPack = product;
    tile->txtNamePack = uibuild::NewTerm(object->transform, "Name");
    tile->txtPrice = uibuild::NewText(object->transform, "Price");
    const int id = static_cast<int>(product);
    NewButton(object->transform, "BtnBuy", [shop, id] { shop->BuyProductWithID(id); });
    return badge ? Child(object->transform, "FirstPurchase") : nullptr;
}

DealElementShop* NewDeal(Transform* page, const std::string& name, RewardType type) {
    // The button is made without a callback because its click needs the deal component, which is
    // added to the button's own object just below.
    engine::Button* button = NewButton(page, name, {});
    auto* deal = button->gameObject->AddComponent<DealElementShop>();
    deal->rewardType = type;
    deal->btn = button;
    button->onClick.AddListener([deal] { deal->ClickWatch(); });
    deal->objLock = Child(button->transform, "Lock");
    deal->objUnClaim = Child(button->transform, "UnClaim");
    deal->objClaimed = Child(button->transform, "Claimed");
    return deal;
}

void BuildTabs(ShopUIController* shop) {
    engine::GameObject* tabs = Child(shop->transform, "Tabs");
    auto* group = tabs->AddComponent<engine::ToggleGroup>();
    // Each pass adds one entry to every tab list, so index i refers to the same tab in all of
    // them. Tab 0 starts selected, matching the page that BuildShopPanel shows first.
    for (int i = 0; i < kTabs; ++i) {
        engine::GameObject* tab = Child(tabs->transform, "Tab" + std::to_string(i));
        auto* toggle = tab->AddComponent<engine::Toggle>();
        // The first tab is switched on silently, so building the shop does not count as a tab
        // change.
        toggle->SetIsOnWithoutNotify(i == 0);
        toggle->SetGroup(group);
        // The button only passes its click on; the toggle holds the selection.
        tab->AddComponent<engine::Button>()->onClick.AddListener([toggle] { toggle->Click(); });
        shop->toggleShops.push_back(toggle);
        shop->objToggleActives.push_back(Child(tab->transform, "Active", i == 0));
        shop->imgToggleIcons.push_back(uibuild::NewImage(tab->transform, "Icon", "Shop/TabOn" + std::to_string(i)));
        shop->sprOnToggles.push_back("Shop/TabOn" + std::to_string(i));
        shop->sprOfToggles.push_back("Shop/TabOff" + std::to_string(i));
        engine::Localize* label = uibuild::NewTerm(tab->transform, "Label", kTabTerms[i]);
        shop->txtToggles.push_back(label->gameObject->GetComponent<engine::Text>());
    }
}

void BuildPacksPage(ShopUIController* shop, Transform* page) {
    shop->objFirstPurchaseConvenient = NewTile(shop, page, IapEnum::ConvenientPacks, true);
    // Walks the enum's numeric values with both ends included, so a product placed between these
    // two gets a tile here without further work. The range must stay free of gaps, because each
    // number is cast straight to a product.
    for (int id = static_cast<int>(IapEnum::RemoveAds); id <= static_cast<int>(IapEnum::OneForAllPack); ++id) {
        NewTile(shop, page, static_cast<IapEnum>(id), false);
    }
}

// Serves the gold and the gem page alike; the flag picks the names, the target lists and the
// product range. ShowReward receives the same choice as a number, 0 for gold and 1 for gems.
void BuildCurrencyPage(ShopUIController* shop, Transform* page, bool gold) {
    const int kind = gold ? 0 : 1;
    NewButton(page, gold ? "BtnFreeGold" : "BtnFreeGem", [shop, kind] { shop->ShowReward(kind); });
    // Must be a reference: the deals are pushed straight into the shop's own list, and a copy
    // would be lost on return.
    auto& deals = gold ? shop->listDealGold : shop->listDealGem;
    for (int i = 0; i < ShopUIController::kDealsPerDay; ++i) {
        deals.push_back(NewDeal(page, (gold ? "DealGold" : "DealGem") + std::to_string(i),
                                gold ? RewardType::Gold : RewardType::Gem));
    }
    const IapEnum first = gold ? IapEnum::ShopCoinPack1 : IapEnum::ShopGemPack1;
    auto& badges = gold ? shop->objFirstPurchaseGolds : shop->objFirstPurchaseGems;
    // Covers four consecutive enum values from the first pack on. For gold these are ShopCoinPack1
    // plus 0, 1, 2 and 3, and badge i belongs to the pack at offset i.
    for (int i = 0; i < 4; ++i)
        badges.push_back(NewTile(shop, page, static_cast<IapEnum>(static_cast<int>(first) + i), true));
}

}  // namespace

ShopUIController* BuildShopPanel(Transform* canvas) {
    auto* shop = uibuild::NewPanel<ShopUIController>(canvas, "ShopPanel", "SHOP");
    BuildTabs(shop);
    engine::GameObject* pages = Child(shop->transform, "Pages");
    // The pages have to exist before the builders below index into cgPanelShops. They start as
    // hidden groups, and only page 0 is then shown.
    for (int i = 0; i < kTabs; ++i) {
        engine::CanvasGroup* page = uibuild::HiddenGroup(pages->transform, "Page" + std::to_string(i));
        page->SetShown(i == 0);
        shop->cgPanelShops.push_back(page);
    }
    BuildPacksPage(shop, shop->cgPanelShops[0]->transform);
    BuildCurrencyPage(shop, shop->cgPanelShops[1]->transform, true);
    BuildCurrencyPage(shop, shop->cgPanelShops[2]->transform, false);
    NewButton(shop->transform, "BtnRestore", [] {
        if (IAPManager* store = IAPManager::THIS.get()) store->RestorePurchases();
    });
    shop->objNotiFreeGift = Child(shop->transform, "NotiFreeGift");
    shop->posGetFree = Child(shop->transform, "PosGetFree")->transform;
    // This popup hangs under the canvas beside the shop, not inside it, so it is not tied to the
    // shop panel's visibility.
    shop->panelUnlockAllHero = NewClosablePanel<PanelBase>(canvas, "PopupUnlockAllHero");
    return shop;
}

// The carousel comes out wired but without a pack: iapCache is empty until SetData runs, and
// ClickBuy ignores clicks until then.
PackMainController* BuildPackMainPanel(Transform* canvas) {
    auto* carousel = NewClosablePanel<PackMainController>(canvas, "PackMainPanel");
    Transform* root = carousel->transform;
    carousel->imgPack = uibuild::NewImage(root, "Picture");
    carousel->txtNamePack = uibuild::NewTerm(root, "Name");
    carousel->txtDesPack = uibuild::NewText(root, "Description");
    carousel->paramSale = Child(root, "Sale")->AddComponent<engine::LocalizationParamsManager>();
    carousel->txtDeals = uibuild::NewText(root, "Price");
    carousel->txtDealsOld = uibuild::NewText(root, "PriceOld");
    carousel->btnLeft = NewButton(root, "BtnLeft", [carousel] { carousel->Button_Left(); });
    carousel->btnRight = NewButton(root, "BtnRight", [carousel] { carousel->Button_Right(); });
    NewButton(root, "BtnBuy", [carousel] { carousel->ClickBuy(); });
    return carousel;
}

// bossUIController and popupNotEnoughMoney stay null here. Until they are set, a receipt skips the
// boss panel's label, and a purchase short of gems looks for the collection screen's popup.
PanelBuyTicket* BuildPanelBuyTicket(Transform* canvas) {
    auto* panel = NewClosablePanel<PanelBuyTicket>(canvas, "PanelBuyTicket");
    Transform* root = panel->transform;
    NewButton(root, "BtnWatchAds", [panel] { panel->WatchAdsGetTicket(); });
    NewButton(root, "BtnBuy5Gem", [panel] { panel->BuyTicket5Gem(); });
    NewButton(root, "BtnBuy50Gem", [panel] { panel->BuyTicket50Gem(); });
    engine::Localize* receive = uibuild::NewTerm(root, "Receive", "RECEIVE_TICKET");
    // The animated object is also the one that carries the text and its parameters, so replaying
    // it switches the receipt message off and on.
    panel->animationRecieve = receive->gameObject;
    panel->lcRecieveTicket = receive->gameObject->AddComponent<engine::LocalizationParamsManager>();
    return panel;
}

PopupRestorePurchases* BuildPopupRestorePurchases(Transform* canvas) {
    auto* notice = NewClosablePanel<PopupRestorePurchases>(canvas, "PopupRestorePurchases");
    notice->lcMessage = uibuild::NewTerm(notice->transform, "Message", PopupRestorePurchases::kTermNothing);
    // The parameters component goes on the message's own object, next to the term whose values it
    // supplies.
    notice->lcParams = notice->lcMessage->gameObject->AddComponent<engine::LocalizationParamsManager>();
    return notice;
}
