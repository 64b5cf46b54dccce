/*
 * Assembles the account screens from objects, components and buttons, and gathers their pointers
 * in one LoginManager. Each build function creates one screen, fills the fields its class reads
 * later and binds the buttons to its methods. The button callbacks hold raw pointers to the
 * screens, so a screen must live as long as the buttons that call it. Order matters in
 * BuildAccountPanels: a screen that another one points to is built first, and those that must lie
 * on top are built last.
 */
#include "online/account/AccountPanelsBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Text.h"
#include "flow/UiBuilder.h"
#include "flow/home/MainMenuCanvas.h"
#include "online/account/LoginManager.h"
#include "online/account/LoginPanel.h"
#include "online/account/LoginSuccess.h"
#include "online/account/NotificationLogin.h"
#include "online/account/PasswordPopups.h"
#include "online/account/PvpRequireLogin.h"
#include "online/account/SignupPanel.h"
#include "online/cloud/ConfirmSaveRestore.h"
#include "online/identity/PlayerBadge.h"

namespace {

using engine::Transform;
using uibuild::Child;
using uibuild::NewButton;

// The typed text is drawn by a child object named "Text", which the field needs as its
// textComponent. Entries are plain unless isPassword is passed.
engine::InputField* NewInput(Transform* parent, const std::string& name, bool isPassword = false) {
    engine::GameObject* object = Child(parent, name);
    auto* input = object->AddComponent<engine::InputField>();
    input->textComponent = uibuild::NewText(object->transform, "Text");
    if (isPassword) input->contentType = engine::InputContentType::Password;
    return input;
}

// Popup must be a component with a cgThis member that accepts a CanvasGroup pointer, or the
// template does not compile. The component sits on the group's own object, so popup->transform is
// also the parent for the popup's contents.
template <class Popup>
Popup* NewOpacityPopup(Transform* parent, const std::string& name) {
    engine::CanvasGroup* group = uibuild::HiddenGroup(parent, name);
    auto* popup = group->gameObject->AddComponent<Popup>();
    popup->cgThis = group;
    return popup;
}

// The forgot popup must already exist: its pointer is copied into the button's callback and used
// there without a null test.
LoginPanel* BuildLoginPanel(Transform* canvas, ForgotPassword* forgot) {
    auto* panel = uibuild::NewPanel<LoginPanel>(canvas, "LoginPanel");
    panel->inputUserName = NewInput(panel->transform, "InputUserName");
    panel->inputPassWord = NewInput(panel->transform, "InputPassWord", true);
    NewButton(panel->transform, "ButtonLogin", [panel] { panel->LoginBtn(); });
    NewButton(panel->transform, "ButtonClose", [panel] { panel->ClickClose(); });
    NewButton(panel->transform, "ButtonForgotPassword", [forgot] { forgot->ShowPanel(); });
    return panel;
}

SignupPanel* BuildSignupPanel(Transform* canvas) {
    auto* panel = uibuild::NewPanel<SignupPanel>(canvas, "SignupPanel");
    panel->usernameInput = NewInput(panel->transform, "InputUserName");
    panel->emailInput = NewInput(panel->transform, "InputEmail");
    panel->passwordInput = NewInput(panel->transform, "InputPassword", true);
    panel->confirmPassInput = NewInput(panel->transform, "InputConfirmPassword", true);
    panel->dropDownList = Child(panel->transform, "DropDownCountry")->AddComponent<engine::Dropdown>();
    for (int country = 0; country < PlayerBadge::kCountries; ++country) {
        // Labels and flag names count from 1 while list positions count from 0: position 0 carries
        // "1" and "Flag/1", and the last position carries the number kCountries. Code that turns a
        // position into a flag has to add 1.
        panel->dropDownList->options.push_back({std::to_string(country + 1), "Flag/" + std::to_string(country + 1)});
    }
    panel->dropDownList->onValueChanged.AddListener([panel](int index) { panel->ChangeDropDown(index); });
    NewButton(panel->transform, "ButtonRegister", [panel] { panel->RegisterBtn(); });
    NewButton(panel->transform, "ButtonClose", [panel] { panel->ClickClose(); });
    return panel;
}

ForgotPassword* BuildForgotPassword(Transform* canvas) {
    auto* popup = NewOpacityPopup<ForgotPassword>(canvas, "ForgotPassword");
    popup->emailInPut = NewInput(popup->transform, "InputEmail");
    NewButton(popup->transform, "ButtonSend", [popup] { popup->SendPassword(); });
    NewButton(popup->transform, "ButtonClose", [popup] { popup->ClosePanel(); });
    // Created after the input and buttons, so that it lies over them while a request runs.
    popup->cgLoading = uibuild::HiddenGroup(popup->transform, "Loading");
    return popup;
}

ChangePassword* BuildChangePassword(Transform* canvas) {
    auto* popup = NewOpacityPopup<ChangePassword>(canvas, "ChangePassword");
    // All three entries, the current password included, use the password type, so none is created
    // as a plain field.
    popup->currentPassInPut = NewInput(popup->transform, "InputCurrentPassword", true);
    popup->newPassInput = NewInput(popup->transform, "InputNewPassword", true);
    popup->confirmPassInput = NewInput(popup->transform, "InputConfirmPassword", true);
    NewButton(popup->transform, "ButtonSend", [popup] { popup->SendNewPassword(); });
    NewButton(popup->transform, "ButtonClose", [popup] { popup->ClosePanel(); });
    popup->cgLoading = uibuild::HiddenGroup(popup->transform, "Loading");
    return popup;
}

LoginSuccess* BuildLoginSuccess(Transform* canvas) {
    auto* panel = uibuild::NewPanel<LoginSuccess>(canvas, "LoginSuccess");
    panel->lcIsHaveData = uibuild::NewTerm(panel->transform, "TxtIsHaveData");
    panel->txtUserName = uibuild::NewText(panel->transform, "TxtUserName");
    panel->imgAvatar = uibuild::NewImage(panel->transform, "ImgAvatar");
    panel->imgCountry = uibuild::NewImage(panel->transform, "ImgCountry");
    // Which choices show is decided when the panel opens.
    panel->btnSaveData = NewButton(panel->transform, "ButtonSaveData", [panel] { panel->SaveDataBtn(); });
    panel->btnRestore = NewButton(panel->transform, "ButtonRestore", [panel] { panel->RestoreDataBtn(); });
    // Closing goes through the home screen's back step rather than a method of this panel. The
    // field keeps the game object, not the button, so it can be switched on and off directly.
    panel->objBtnClose = NewButton(panel->transform, "ButtonClose", BackThroughHome)->gameObject;
    panel->btnSaveData->gameObject->SetActive(false);
    panel->btnRestore->gameObject->SetActive(false);
    panel->objBtnClose->SetActive(false);
    return panel;
}

// The popup keeps the LoginSuccess pointer it is given, so that panel has to be built before this
// one.
ConfirmSaveRestore* BuildConfirmSaveRestore(Transform* canvas, LoginSuccess* success) {
    auto* popup = NewOpacityPopup<ConfirmSaveRestore>(canvas, "ConfirmSaveRestore");
    popup->loginSuccess = success;
    popup->lcInfor = uibuild::NewTerm(popup->transform, "TxtInfor");
    NewButton(popup->transform, "ButtonYes", [popup] { popup->ClickYes(); });
    NewButton(popup->transform, "ButtonNo", [popup] { popup->ClickNo(); });
    return popup;
}

// LoginManager::Notice shows its messages through this popup; until the pointer is stored in the
// manager, notices only reach the log.
NotificationLogin* BuildNotificationLogin(Transform* canvas) {
    auto* popup = NewOpacityPopup<NotificationLogin>(canvas, "NotificationLogin");
    popup->lcInformation = uibuild::NewTerm(popup->transform, "TxtInformation");
    NewButton(popup->transform, "ButtonClose", [popup] { popup->Close(); });
    return popup;
}

// Returns nothing because LoginManager has no field for this panel. The panel pointer lives on
// only in the two button callbacks and in the object tree.
void BuildPvpRequireLogin(Transform* canvas) {
    auto* panel = uibuild::NewPanel<PvpRequireLogin>(canvas, "PvpRequireLogin");
    NewButton(panel->transform, "ButtonLogin", [panel] { panel->ClickLoginGGPlay(); });
    NewButton(panel->transform, "ButtonClose", [panel] { panel->CloseBtn(); });
}

}  // namespace

LoginManager* BuildAccountPanels(Transform* canvas) {
    // The hub comes first so that its fields can be filled as the screens appear. It publishes
    // itself as LoginManager::THIS only in Start, not here.
    auto* manager = Child(canvas, "LoginManager")->AddComponent<LoginManager>();
    // Built ahead of the log-in panel, whose forgotten-password button needs the pointer on the
    // next line.
    manager->forgotPassword = BuildForgotPassword(canvas);
    manager->loginPanel = BuildLoginPanel(canvas, manager->forgotPassword);
    manager->signupPanel = BuildSignupPanel(canvas);
    manager->changePassword = BuildChangePassword(canvas);
    manager->loginSuccess = BuildLoginSuccess(canvas);
    manager->confirmSaveRestore = BuildConfirmSaveRestore(canvas, manager->loginSuccess);
    BuildPvpRequireLogin(canvas);
    // The notice and the busy overlay sit over every other account screen.
    manager->notificationLogin = BuildNotificationLogin(canvas);
    // LoginManager::ShowBusy switches this object on and off around requests, so the pointer has
    // to be stored even though nothing here uses it.
    manager->panelLoadingLoginRegister = Child(canvas, "PanelLoadingLoginRegister", false);
    return manager;
}
