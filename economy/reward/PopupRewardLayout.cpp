/*
 * Assembles the reward popup's object tree in code and hands the pieces to a PopupReward component
 * through its public fields. The root is hidden through its canvas group, while the tiles, the
 * video offer and the decline button start out inactive. The button callbacks capture the popup
 * pointer, and the buttons sit below the popup's own object.
 */
#include "economy/reward/PopupRewardLayout.h"

#include <string>

#include "economy/reward/PopupReward.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Text.h"
#include "flow/UiBuilder.h"

namespace {

constexpr int kTiles = 10;  // a ten-spin shows its ten prizes

using uibuild::Child;
using uibuild::NewButton;

}  // namespace

PopupReward* BuildPopupReward(engine::Transform* canvas) {
    engine::GameObject* object = Child(canvas, "PopupReward");
    object->AddComponent<engine::CanvasGroup>()->SetShown(false);
    auto* popup = object->AddComponent<PopupReward>();
    engine::Transform* root = popup->transform;

    engine::GameObject* grid = Child(root, "Grid");
    // One pass fills all three lists, so index i means the same tile, icon and text in each.
    // Skipping one push would shift the later entries against each other.
    for (int i = 0; i < kTiles; ++i) {
        engine::GameObject* tile = Child(grid->transform, "Tile" + std::to_string(i), false);
        popup->listObjRewards.push_back(tile);
        popup->listImgRewards.push_back(Child(tile->transform, "Icon")->AddComponent<engine::Image>());
        popup->listTxtRewards.push_back(uibuild::NewText(tile->transform, "Txt"));
    }

    popup->objVideoReward = NewButton(root, "VideoReward", [popup] { popup->ClickVideoReward(); })->gameObject;
    engine::Transform* video = popup->objVideoReward->transform;
    popup->lcVideoReward = uibuild::NewText(video, "Label")->gameObject->AddComponent<engine::Localize>();
    popup->imgSliderVideoReward = Child(video, "Slider")->AddComponent<engine::Image>();
    popup->objVideoReward->SetActive(false);
    // Declining is just another way into Claim, the same call that ButtonClaim makes.
    popup->objBtnNothanks = NewButton(root, "Nothanks", [popup] { popup->Claim(); })->gameObject;
    popup->objBtnNothanks->SetActive(false);
    popup->objClaim = NewButton(root, "ButtonClaim", [popup] { popup->Claim(); })->gameObject;

    engine::Text* tickets = uibuild::NewText(root, "YourTicket");
    popup->lcParamYourTicket = tickets->gameObject->AddComponent<engine::LocalizationParamsManager>();
    tickets->gameObject->AddComponent<engine::Localize>()->SetTerm("YourTicket");
    return popup;
}
