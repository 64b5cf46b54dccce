/*
 * Builds the object trees of four shared popups, storing in their public fields the components
 * that their methods use later. Three hang from the canvas handed in and start from a hidden
 * group; the rating popup hangs from a host object and hides its own opacity group. The popup
 * component is created before its buttons, so callbacks that call into the popup can capture its
 * pointer. The builders neither open a popup nor give it its data.
 */
#include "economy/popups/PopupLayouts.h"

#include <string>

#include "core/ObjectPooling.h"
#include "economy/popups/PopupNotEnoughMoney.h"
#include "economy/popups/PopupRate.h"
#include "economy/popups/PopupRemoveAds.h"
#include "economy/popups/PopupUnlockCharacter.h"
#include "economy/shop/ShopUIController.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Text.h"
#include "flow/UiBuilder.h"
#include "flow/home/MainMenuCanvas.h"

namespace {

using uibuild::Child;
using uibuild::NewButton;

// Adds the panel type to the object that carries the hidden group, so both share one object and
// the panel's transform is the root for its children.
template <class Panel>
Panel* NewHiddenPanel(engine::Transform* parent, const std::string& name) {
    return uibuild::HiddenGroup(parent, name)->gameObject->AddComponent<Panel>();
}

}  // namespace

PopupUnlockCharacter* BuildPopupUnlockCharacter(engine::Transform* canvas) {
    auto* popup = NewHiddenPanel<PopupUnlockCharacter>(canvas, "PopupUnlockCharacter");
    engine::Transform* root = popup->transform;
    popup->imgPanel = Child(root, "imgPanel")->AddComponent<engine::Image>();
    popup->m_skeletonGraphic = Child(root, "SkeletonGraphic")->AddComponent<engine::SkeletonGraphic>();
    popup->particleSystem_Effect_Buy_Hero = Child(root, "Effect_Buy_Hero")->AddComponent<engine::ParticleSystem>();
    // The burst must wait for FirstOpenPanel, which plays it; otherwise it could run as soon as
    // the object wakes, with the popup still hidden.
    popup->particleSystem_Effect_Buy_Hero->main.playOnAwake = false;
    popup->imgWhite = Child(root, "imgWhite", false)->AddComponent<engine::Image>();
    engine::GameObject* appear = Child(root, "Group_Appear");
    popup->canvasGroup_Group_Appear = appear->AddComponent<engine::CanvasGroup>();
    engine::Text* name = uibuild::NewText(appear->transform, "txtNameCharacter");
    // Both components sit on the text's own object: lcName supplies the HERONAME parameter and
    // txtNameCharacter the term that SetData chooses.
    popup->lcName = name->gameObject->AddComponent<engine::LocalizationParamsManager>();
    popup->txtNameCharacter = name->gameObject->AddComponent<engine::Localize>();
    NewButton(root, "Button_Confirm_Stop_Particle", [popup] { popup->Button_Confirm_Stop_Particle(); });
    return popup;
}

PopupNotEnoughMoney* BuildPopupNotEnoughMoney(engine::Transform* canvas) {
    auto* popup = NewHiddenPanel<PopupNotEnoughMoney>(canvas, "PopupNotEnoughMoney");
    engine::Transform* root = popup->transform;
    popup->txtNotif = uibuild::NewTerm(root, "txtNotif");
    popup->txtWatchAdsBonus = uibuild::NewText(root, "txtWatchAdsBonus");
    NewButton(root, "ShowAdGetResource", [popup] { popup->ShowAdGetResource(); });
    NewButton(root, "Button_Shop", [popup] { popup->Button_Shop(); });
    return popup;
}

PopupRemoveAds* BuildPopupRemoveAds(engine::Transform* canvas) {
    auto* popup = NewHiddenPanel<PopupRemoveAds>(canvas, "PopupRemoveAds");
    NewButton(popup->transform, "ButtonBuy", [] {
        // The shop is looked up at the click, not at the build, so it may be created after this
        // popup.
        if (ShopUIController* shop = ShopUIController::THIS.get()) {
            shop->BuyProductWithID(static_cast<int>(IapEnum::RemoveAds));
        } else {
            engine::Log::Error("Remove-ads popup: no shop to buy through");
        }
    });
    NewButton(popup->transform, "ButtonClose", [] {
        if (MainMenuCanvas* home = ObjectPooling::MainMenu.get()) home->BackClick();
    });
    return popup;
}

PopupRate* BuildPopupRate(engine::GameObject* host) {
    engine::GameObject* object = Child(host->transform, "PopupRate");
    // The opacity group goes on before PopupRate because PopupRate::Awake fetches it from the same
    // object; in the other order cgThis could stay null, and the popup could neither show nor
    // hide.
    object->AddComponent<engine::CanvasGroup>()->SetShown(false);
    auto* popup = object->AddComponent<PopupRate>();
    engine::Transform* root = popup->transform;
    for (int star = 0; star < PopupRate::kStars; ++star) {
        // The index is captured by value, so each button keeps its own, which is also its image's
        // position in imgStar: Star2 calls StarClick(2), which lights images 0 to 2.
        engine::Button* button =
            NewButton(root, "Star" + std::to_string(star), [popup, star] { popup->StarClick(star); });
        auto* image = button->gameObject->AddComponent<engine::Image>();
        image->sprite = star == PopupRate::kStars - 1 ? popup->starOffHightLight : popup->sprStarOff;
        popup->imgStar.push_back(image);
    }
    popup->dotStar = popup->imgStar.back()->transform;
    popup->txtInfor = uibuild::NewTerm(root, "txtInfor");
    popup->btnRate = NewButton(root, "RateUs", [popup] { popup->RateUs(); });
    popup->txtBtnRate = uibuild::NewText(popup->btnRate->transform, "Text");
    NewButton(root, "ClosePanel", [popup] { popup->ClosePanel(); });
    return popup;
}
