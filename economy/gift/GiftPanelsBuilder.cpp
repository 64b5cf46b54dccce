/*
 * Builds the two gift panels in code and wires their widgets and buttons to the controllers. Each
 * builder creates the panel on the canvas, adds the children, stores their pointers in the panel's
 * public fields and returns the panel. The panels also reach outside themselves: the ad gift
 * borrows the home screen's button and dot, and the code page adds its opening button to the
 * settings popup.
 */
#include "economy/gift/GiftPanelsBuilder.h"

#include "economy/gift/GiftCodeController.h"
#include "economy/gift/PanelGift.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Text.h"
#include "flow/SoundManager.h"
#include "flow/UiBuilder.h"
#include "flow/home/MainMenuCanvas.h"

namespace {

using engine::Transform;
using uibuild::Child;
using uibuild::NewButton;
using uibuild::NewPanel;
using uibuild::NewStatLine;

// PanelGift shows either this card or the amount card, never both, so each is kept under its own
// parent object that can be switched as a whole.
void BuildFighterCard(PanelGift* gift) {
    engine::GameObject* card = Child(gift->transform, "CharacterGift", false);
    gift->objPanelCharacterGift = card;
    gift->txtname = uibuild::NewText(card->transform, "TxtName");
    gift->lcHp = NewStatLine(card->transform, "Hp");
    gift->lcMp = NewStatLine(card->transform, "Mp");
    gift->lcAtk = NewStatLine(card->transform, "Atk");
    gift->lcCrit = NewStatLine(card->transform, "Crit");
    gift->skeletonCharacter = Child(card->transform, "SkeletonCharacter")->AddComponent<engine::SkeletonGraphic>();
}

// Gold and gems share this card; PanelGift swaps the sprite and the number for the kind on offer.
void BuildAmountCard(PanelGift* gift) {
    engine::GameObject* card = Child(gift->transform, "GoldGemGift", false);
    gift->objPanelGoldGem = card;
    gift->imgGoldGem = uibuild::NewImage(card->transform, "ImgGoldGem");
    gift->txtGoldGemValue = uibuild::NewText(card->transform, "TxtValue");
}

// The card is a panel of its own on the canvas, not a child of the code page. Its button holds a
// plain pointer to the controller, so the controller must live as long as the card.
void BuildGoldGemCard(GiftCodeController* codes, Transform* canvas) {
    auto* card = NewPanel<PanelBase>(canvas, "GiftGoldGem");
    codes->giftGoldGem = card;
    codes->txtGold = uibuild::NewText(card->transform, "TxtGold");
    codes->txtGem = uibuild::NewText(card->transform, "TxtGem");
    NewButton(card->transform, "GetRewardGiftGoldGem", [codes] { codes->GetRewardGiftGoldGem(); });
}

}  // namespace

PanelGift* BuildPanelGift(Transform* canvas, MainMenuCanvas* home) {
    auto* gift = NewPanel<PanelGift>(canvas, "PanelGift");
    // The home screen must be given, as it is read without a test, but its gift button may be
    // absent: btnGift is then not set here, and PanelGift tests it before use.
    if (home->btnGift) gift->btnGift = home->btnGift->GetComponent<engine::Button>();
    gift->objNotificationGift = home->objNotifiGift;
    BuildFighterCard(gift);
    BuildAmountCard(gift);
    NewButton(gift->transform, "ClickWatchAds", [gift] { gift->ClickWatchAds(); });
    NewButton(gift->transform, "ButtonClose", BackThroughHome);
    return gift;
}

GiftCodeController* BuildGiftCodePanel(Transform* canvas, PanelBase* settings) {
    auto* codes = NewPanel<GiftCodeController>(canvas, "GiftCodePanel", "GIFTCODE");
    // The lists are read once, while the page is built. If the load fails the page still opens,
    // and ConfirmGift answers any non-empty code with "GIFTEXPIRED".
    codes->giftCodeData = GiftCodeData::Load();
    auto* entry = Child(codes->transform, "InputGiftCode")->AddComponent<engine::InputField>();
    entry->textComponent = uibuild::NewText(entry->transform, "Text");
    codes->inputGiftCode = entry;
    codes->txtInfor = uibuild::NewTerm(codes->transform, "TxtInfor", "ENTERYOURCODE");
    NewButton(codes->transform, "ConfirmGift", [codes] { codes->ConfirmGift(); });
    NewButton(codes->transform, "ClosePanel", [codes] { codes->ClosePanel(); });
    BuildGoldGemCard(codes, canvas);
    // Without a settings popup the page is still built and returned, but no button here opens it.
    if (settings) {
        NewButton(settings->transform, "ButtonGiftCode", [codes] {
            SoundManager::PlayRegisteredFX(&SoundManager::clickButtonPopup);
            codes->OpenPanel(0, true);
        });
    }
    return codes;
}
