/*
 * Creates the object tree of the custom hero page and stores each widget in the CustomHeroPanel
 * field that the panel's code works through. The page comes first, then its classes, part tabs and
 * controls, and last the confirmation popup, which sits beside the page under the canvas. Buttons
 * get their click handlers here and capture the panel pointer, while the tab toggles and the name
 * field are connected later by CustomHeroPanel::Start.
 */
#include "economy/customhero/CustomHeroPanelBuilder.h"

#include <string>

#include "economy/customhero/CustomHeroLook.h"
#include "economy/customhero/CustomHeroPanel.h"
#include "economy/customhero/PanelConfirmCreateCustomCharacter.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "flow/UiBuilder.h"

namespace {

using engine::Transform;
using uibuild::Child;
using uibuild::NewButton;
using uibuild::NewPanel;
using uibuild::NewStatLine;

// The loop index is both the argument of ClickClass and the slot in the three arrays, so the
// button, image and lock of a class share one index from 0.
void BuildClasses(CustomHeroPanel* panel) {
    Transform* classes = Child(panel->transform, "Classes")->transform;
    for (int k = 0; k < CustomHeroLook::kClasses; ++k) {
        engine::Button* button = NewButton(classes, "Class" + std::to_string(k), [panel, k] { panel->ClickClass(k); });
        panel->listTranformClass[k] = button;
        panel->listImgClass[k] = button->gameObject->AddComponent<engine::Image>();
        panel->objLockClass[k] = Child(button->transform, "Lock");
    }
    panel->trnSelectedClass = Child(classes, "SelectedClass")->transform;
}

void BuildParts(CustomHeroPanel* panel) {
    Transform* tabs = Child(panel->transform, "Tabs")->transform;
    auto* group = tabs->gameObject->AddComponent<engine::ToggleGroup>();
    const char* names[CustomHeroPanel::kTabs] = {"TabHair", "TabWeapon", "TabBody"};
    for (int tab = 0; tab < CustomHeroPanel::kTabs; ++tab) {
        auto* toggle = Child(tabs, names[tab])->AddComponent<engine::Toggle>();
        // Matches the panel's initial indexToggleTabClicked. It is set silently, as the hair tab
        // is already the current one.
        if (tab == CustomHeroPanel::kTabHair) toggle->SetIsOnWithoutNotify(true);
        toggle->SetGroup(group);
        panel->toggleTabs[tab] = toggle;
    }
    Transform* icons = Child(panel->transform, "Icons")->transform;
    // Names and click numbers start at 1 while the list starts at 0, so "Icon1" is listImgIcon[0]
    // and calls ClickElementIcon(1). The hair tab has the most parts, so its count is enough for
    // the other tabs, which hide the surplus.
    for (int n = 1; n <= CustomHeroLook::kHairStyles; ++n) {
        engine::Button* icon = NewButton(icons, "Icon" + std::to_string(n), [panel, n] { panel->ClickElementIcon(n); });
        panel->listImgIcon.push_back(icon->gameObject->AddComponent<engine::Image>());
    }
    panel->trnSelectIcon = Child(icons, "SelectIcon")->transform;
}

void BuildControls(CustomHeroPanel* panel) {
    Transform* root = panel->transform;
    Transform* stats = Child(root, "Stats")->transform;
    panel->lcParamHP = NewStatLine(stats, "Hp");
    panel->lcParamATK = NewStatLine(stats, "Atk");
    panel->lcParamMP = NewStatLine(stats, "Mp");
    panel->lcParamCrit = NewStatLine(stats, "Crit");
    panel->skeletonPlayer = Child(root, "SkeletonPlayer")->AddComponent<engine::SkeletonGraphic>();
    NewButton(root, "ButtonRandom", [panel] { panel->RandomSkin(); });
    engine::Button* price = NewButton(root, "ButtonPrice", [panel] { panel->ClickPrice(); });
    panel->objButtonPrice = price->gameObject;
    panel->lcPrice = uibuild::NewTerm(price->transform, "TxtPrice");
    // Added to the same object as the term, so that the values set by CheckButtonPrice belong to
    // the price text.
    panel->lcParamPrice = panel->lcPrice->gameObject->AddComponent<engine::LocalizationParamsManager>();
    auto* name = Child(root, "InputName")->AddComponent<engine::InputField>();
    name->textComponent = uibuild::NewText(name->transform, "Text");
    panel->inputName = name;
}

// The popup and the panel point at each other: the panel opens the popup, and the popup reports
// the confirmation back.
PanelConfirmCreateCustomCharacter* BuildConfirmCreate(Transform* canvas, CustomHeroPanel* panel) {
    auto* popup = NewPanel<PanelConfirmCreateCustomCharacter>(canvas, "PanelConfirmCreateCustomCharacter");
    popup->customHeroPanel = panel;
    uibuild::NewTerm(popup->transform, "TxtInfor", "CONFIRMCREATEHERO");
    NewButton(popup->transform, "ClickConfirm", [popup] { popup->ClickConfirm(); });
    NewButton(popup->transform, "ClickClose", [popup] { popup->ClickClose(); });
    return popup;
}

}  // namespace

// homeHero is stored as given; the panel checks it before each use, so a null just leaves the home
// screen undressed.
CustomHeroPanel* BuildCustomHeroPanel(Transform* canvas, engine::SkeletonGraphic* homeHero) {
    auto* panel = NewPanel<CustomHeroPanel>(canvas, "CustomHeroPanel", "CUSTOMHERO");
    panel->skeletonMainMenu = homeHero;
    BuildClasses(panel);
    BuildParts(panel);
    BuildControls(panel);
    panel->popupConfirmCreate = BuildConfirmCreate(canvas, panel);
    return panel;
}
