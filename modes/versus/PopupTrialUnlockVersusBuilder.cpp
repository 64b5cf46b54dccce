/*
 * Creates the locked-fighter popup's objects and stores them in the fields that
 * PopupTrialUnlockVersus later fills with a fighter's data. The two buttons call back into the
 * popup, and the two follow-up popups are passed in by the caller and only remembered here.
 */
#include "modes/versus/PopupTrialUnlockVersusBuilder.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Text.h"
#include "flow/UiBuilder.h"
#include "modes/versus/PopupTrialUnlockVersus.h"

PopupTrialUnlockVersus* BuildPopupTrialUnlockVersus(engine::Transform* canvas, PopupConfirm* confirm,
                                                    PopupNotEnoughMoney* notEnoughMoney) {
    auto* popup = uibuild::NewPanel<PopupTrialUnlockVersus>(canvas, "PopupTrialUnlockVersus");
    engine::Transform* panel = popup->transform;
    popup->skeleton = uibuild::Child(panel, "Skeleton")->AddComponent<engine::SkeletonGraphic>();
    popup->txtName = uibuild::NewText(panel, "txtName");
    popup->lcHp = uibuild::NewStatLine(panel, "Hp");
    popup->lcAtk = uibuild::NewStatLine(panel, "Atk");
    popup->lcMp = uibuild::NewStatLine(panel, "Mp");
    popup->lcCrit = uibuild::NewStatLine(panel, "Crit");
    // The field holds the button's object and not the button, since OpenPopup switches the whole
    // trial button on or off.
    popup->objBtnTrial = uibuild::NewButton(panel, "ClickTrialBtn", [popup] { popup->ClickTrialBtn(); })->gameObject;
    engine::Button* price = uibuild::NewButton(panel, "ButtonPrice", [popup] { popup->ButtonPrice(); });
    engine::Text* label = uibuild::NewText(price->transform, "lcUnlock");
    // Parameters and term sit on the same label object: the popup sets the price as a parameter
    // here and the wording through the Localize below.
    popup->lcParamUnlock = label->gameObject->AddComponent<engine::LocalizationParamsManager>();
    popup->txtLcUnlock = label->gameObject->AddComponent<engine::Localize>();
    popup->m_PopupConfirm = confirm;
    popup->m_PopupNotEnoughMoney = notEnoughMoney;
    return popup;
}
