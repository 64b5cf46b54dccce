/*
 * Builds the settings popup and the account chooser in code: each part is created under its
 * parent, its component is stored in the panel's field, and its button is bound to the panel's
 * handler. The handlers hold raw pointers to the panel or component they call, so those must live
 * as long as the buttons do. No stored value is read here; the switches, toggles and account block
 * get theirs when the panel opens.
 */
#include "flow/settings/SettingPanelBuilder.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "flow/UiBuilder.h"
#include "flow/home/MainMenuCanvas.h"
#include "flow/loading/LanguageSetter.h"
#include "flow/settings/LoginInSetting.h"
#include "flow/settings/SavePrefLanguage.h"
#include "flow/settings/SettingController.h"
#include "flow/settings/SwitchController.h"

namespace {

using engine::Transform;
using uibuild::Child;
using uibuild::NewButton;
using uibuild::NewImage;
using uibuild::NewText;

// All three switches share this animator controller, which therefore has to know the "Sound_On"
// and "Sound_Off" triggers even for music and vibration.
constexpr const char* kSwitchController = "anim/SettingSwitch";

// Builds one switch as a button with the Switch component and its animator on the same object.
template <class Switch>
Switch* NewSwitch(Transform* parent, const std::string& name) {
    // The button starts without a handler because the component it will call can only be added
    // once the button's object exists; the listener follows below.
    engine::Button* button = NewButton(parent, name, {});
    auto* control = button->gameObject->AddComponent<Switch>();
    control->m_Animator = button->gameObject->AddComponent<engine::Animator>();
    control->m_Animator->SetController(kSwitchController);
    button->onClick.AddListener([control] { control->ClickSound(); });
    return control;
}

void BuildLanguage(SettingController* settings) {
    engine::GameObject* block = Child(settings->transform, "Language");
    auto* prefs = block->AddComponent<SavePrefLanguage>();
    auto* group = block->AddComponent<engine::ToggleGroup>();
    // Ties a toggle's object name to the language name given to LanguageSetter and to the method
    // that stores the choice.
    struct Choice {
        const char* toggle;
        const char* language;
        void (SavePrefLanguage::*store)();
    };
    // The order is fixed: the position becomes the index in toggleLanguage, so Vietnamese must be
    // at 0 and English at 1 to match SavePrefLanguage's constants.
    const Choice choices[] = {{"ToggleVi", "Vietnamese", &SavePrefLanguage::SetPref_Vi},
                              {"ToggleEn", "English", &SavePrefLanguage::SetPref_En}};
    for (size_t i = 0; i < std::size(choices); ++i) {
        // A copy for the listener to capture by value, since the array is gone by the time a
        // toggle is pressed.
        const Choice choice = choices[i];
        auto* toggle = Child(block->transform, choice.toggle)->AddComponent<engine::Toggle>();
        toggle->SetGroup(group);
        toggle->onValueChanged.AddListener([prefs, choice](bool on) {
            // Switching languages also turns the other toggle off; only the one turned on may
            // store and apply its language.
            if (!on) return;
            (prefs->*choice.store)();
            // Applied after storing, so the preference already holds the new language when the
            // texts change.
            LanguageSetter{choice.language}.ApplyLanguage();
        });
        settings->toggleLanguage[i] = toggle;
    }
}

void BuildAccount(SettingController* settings) {
    Transform* account = Child(settings->transform, "Account")->transform;
    settings->objLogin = Child(account, "Login");
    NewButton(settings->objLogin->transform, "ButtonLogin", [settings] { settings->Button_Login(); });
    // Starts hidden while "Login" starts shown, which is the logged-out state; ShowAccount swaps
    // the two.
    settings->objLoginSucess = Child(account, "LoginSuccess", false);
    Transform* success = settings->objLoginSucess->transform;
    settings->imgAvatar = NewImage(success, "ImgAvatar");
    settings->imgCountry = NewImage(success, "ImgCountry");
    settings->txtUserName = NewText(success, "TxtUserName");
    settings->txtUserName->richText = false;  // the name the player typed, shown as typed
    NewButton(success, "ButtonChangePass", [settings] { settings->BtnChangeYourPass(); });
}

}  // namespace

SettingController* BuildSettingPanel(Transform* parent, const std::string& name, Transform* controlsParent,
                                     std::function<void()> onClose) {
    auto* settings = uibuild::NewPanel<SettingController>(parent, name);
    Transform* root = settings->transform;
    // Tested before the move: an empty function counts as false, and the button then goes back
    // through the home stack.
    NewButton(root, "ButtonClose", onClose ? std::move(onClose) : std::function<void()>(BackThroughHome));
    settings->m_SoundController = NewSwitch<UICanvas::Setting::SoundController>(root, "Sound");
    settings->m_musicController = NewSwitch<UICanvas::Setting::MusicController>(root, "Music");
    settings->m_vibrateController = NewSwitch<UICanvas::Setting::VibrateController>(root, "Vibrate");
    // Placed under the switch itself, which gives it the path "Vibrate/TxtStatus".
    settings->m_vibrateController->txtStatus = NewText(settings->m_vibrateController->transform, "TxtStatus");
    settings->txtVersion = uibuild::NewTerm(root, "TxtVersion");
    // Sits on the label's own object, where SettingController::Start passes it the version number.
    settings->lcVersion = settings->txtVersion->gameObject->AddComponent<engine::LocalizationParamsManager>();
    BuildLanguage(settings);
    BuildAccount(settings);
    NewButton(root, "ButtonFeedback", [settings] { settings->Button_Feedback(); });
    NewButton(root, "ButtonRate", [settings] { settings->Button_OpenPopupRate(); });
    NewButton(root, "ButtonFollowUs", [settings] { settings->Button_Followus(); });
    NewButton(root, "ButtonPrivacy", [settings] { settings->Button_Privacy(); });
    NewButton(root, "ButtonControl", [settings] { settings->Button_Control(); });
    // Without this parent m_PopupControl stays null, and the controls button then only clicks and
    // logs an error. The page is a sibling tree, not a child of the settings.
    if (controlsParent) {
        settings->m_PopupControl = uibuild::NewPanel<PanelBase>(controlsParent, "PopupControl", "CONTROL");
        NewButton(settings->m_PopupControl->transform, "ButtonClose", BackThroughHome);
    }
    return settings;
}

// Leaves panelLogin and panelSignUp unset; until the caller links them, an online press is logged
// and opens nothing.
LoginInSetting* BuildLoginInSetting(Transform* parent) {
    auto* chooser = uibuild::NewPanel<LoginInSetting>(parent, "LoginInSetting");
    NewButton(chooser->transform, "BtnLogin", [chooser] { chooser->LoginBtn(); });
    NewButton(chooser->transform, "BtnSignUp", [chooser] { chooser->SignUpBtn(); });
    NewButton(chooser->transform, "ButtonClose", BackThroughHome);
    return chooser;
}
