#pragma once

namespace engine {
class Transform;
}

class GiftCodeController;
class MainMenuCanvas;
class PanelBase;
class PanelGift;

// The ad gift popup "PanelGift": the fighter card "CharacterGift" ("TxtName", "Hp", "Mp",
// "Atk", "Crit", "SkeletonCharacter"), the amount card "GoldGemGift" ("ImgGoldGem",
// "TxtValue"), the buttons "ClickWatchAds" and "ButtonClose"; its gift button and dot are the
// home screen's "ButtonGift" and "NotifiGift".
PanelGift* BuildPanelGift(engine::Transform* canvas, MainMenuCanvas* home);

// The gift-code page "GiftCodePanel" titled "GIFTCODE": the entry "InputGiftCode", the message
// "TxtInfor", the buttons "ConfirmGift" and "ClosePanel"; the gold and gem card
// "GiftGoldGem" ("TxtGold", "TxtGem", "GetRewardGiftGoldGem"). The settings popup gets the
// button "ButtonGiftCode" that opens the page.
GiftCodeController* BuildGiftCodePanel(engine::Transform* canvas, PanelBase* settings);
