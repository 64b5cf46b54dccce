#pragma once

namespace engine {
class Transform;
}  // namespace engine

class PackMainController;
class PanelBuyTicket;
class PopupRestorePurchases;
class ShopUIController;

// The layouts of the shop's panels under the home canvas. Every control has a name the
// UI driver reaches, as in "ShopPanel/Pages/Page1/Tile_ShopCoinPack2/BtnBuy".
//
// ShopPanel: Tabs/Tab0..Tab2 (tab 0 packs, 1 gold, 2 gems; a tap on a tab's button taps its
// toggle), Pages/Page0 with Tile_ConvenientPacks, Tile_RemoveAds and the fighter pack tiles,
// Pages/Page1 with BtnFreeGold, DealGold0..2 and Tile_ShopCoinPack1..4, Pages/Page2 with
// BtnFreeGem, DealGem0..2 and Tile_ShopGemPack1..4; BtnRestore; NotiFreeGift. A tile holds
// Name, Price, BtnBuy and, for the convenient, coin and gem packs, FirstPurchase.
ShopUIController* BuildShopPanel(engine::Transform* canvas);
// PackMainPanel: Picture, Name, Description, Price, PriceOld, BtnLeft, BtnRight, BtnBuy, ButtonClose.
PackMainController* BuildPackMainPanel(engine::Transform* canvas);
// PanelBuyTicket: BtnWatchAds, BtnBuy5Gem, BtnBuy50Gem, Receive (its text shows the tickets), ButtonClose.
PanelBuyTicket* BuildPanelBuyTicket(engine::Transform* canvas);
// PopupRestorePurchases: Message, ButtonClose.
PopupRestorePurchases* BuildPopupRestorePurchases(engine::Transform* canvas);
