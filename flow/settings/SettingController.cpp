/*
 * Drives the settings popup. On opening, it reloads the three switches from their stored values,
 * then shows the current language and the account. The button handlers play the shared click sound
 * and open either an outside link or another panel; a panel that was not set is logged instead of
 * opened. The link addresses come from the engine settings, looked up by key at each press.
 */
#include "flow/settings/SettingController.h"

#include "core/ObjectPooling.h"
#include "core/hub/LoginToken.h"
#include "economy/currency/UrlEscape.h"
#include "economy/popups/PopupRate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/os/OS.h"
#include "engine/settings/Settings.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "flow/SoundManager.h"
#include "flow/home/ClassStack.h"
#include "flow/home/MainMenuCanvas.h"
#include "flow/settings/SavePrefLanguage.h"
#include "flow/settings/SwitchController.h"
#include "online/identity/PlayerBadge.h"

void SettingController::Start() {
    // The version number goes in as a parameter of the label's text, so each translation can place
    // it where it belongs.
    if (lcVersion) lcVersion->SetParameterValue("VERSIONVALUE", engine::OS::ApplicationVersion(), false);
    if (txtVersion) txtVersion->SetTerm("VERSION");
}

void SettingController::FirstOpenPanel() {
    if (m_SoundController) m_SoundController->LoadSound();
    if (m_musicController) m_musicController->LoadSound();
    if (m_vibrateController) m_vibrateController->LoadSound();
    ShowLanguage();
    ShowAccount();
}

void SettingController::ShowLanguage() {
    // The default -1 is neither language, so a missing choice falls through to the system language
    // just as an unknown stored number does.
    int language = engine::PlayerPrefs::GetInt(SavePrefLanguage::kKey, -1);
    if (language != SavePrefLanguage::kVietnamese && language != SavePrefLanguage::kEnglish) {
        const bool vietnamese = engine::OS::GetSystemLanguage() == engine::SystemLanguage::Vietnamese;
        // The device's language only decides what is shown: a Vietnamese device gets 0, all others
        // get 1, and the preference stays unset until a toggle is turned on.
        language = vietnamese ? SavePrefLanguage::kVietnamese : SavePrefLanguage::kEnglish;
    }
    // Showing the stored choice is no new choice: nothing is stored or played.
    if (engine::Toggle* toggle = toggleLanguage[static_cast<size_t>(language)]) toggle->SetIsOnWithoutNotify(true);
    // With only the indexes 0 and 1, 1 - language is the other toggle: 0 gives 1 and 1 gives 0.
    if (engine::Toggle* other = toggleLanguage[static_cast<size_t>(1 - language)]) other->SetIsOnWithoutNotify(false);
}

void SettingController::ShowAccount() {
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    // Outside the home scene the account block is left as it was built, even for a logged-in
    // player.
    if (!hub || !LoginToken::IsLoggedIn() || engine::SceneManager::GetActiveSceneName() != "HomeScene") return;
    const DataPVPOnline& player = hub->dataPVP;
    PlayerBadge::ShowAvatar(imgAvatar, player.avatar);
    PlayerBadge::ShowFlag(imgCountry, player.locationCountry);
    // A record without a user name shows an empty line.
    if (txtUserName) txtUserName->text = player.userName.value_or("");
    if (objLogin) objLogin->SetActive(false);
    if (objLoginSucess) objLoginSucess->SetActive(true);
}

void SettingController::Button_Feedback() {
    // Subject and body are escaped because they hold spaces, and a raw "&" would start a new field
    // of the mail link. The subject constant ends in a space, so the version can follow it
    // directly.
    engine::OS::OpenURL("mailto:" + engine::Settings::GetString("feedbackMail") +
                        "?subject=" + MyEscapeURL(kFeedbackSubject + engine::OS::ApplicationVersion()) +
                        "&body=" + MyEscapeURL(kFeedbackBody));
    Sound_Button_Click();
}

void SettingController::Button_OpenPopupRate() {
    // The popup is left first, then the store page opens.
    BackThroughHome();
    engine::OS::OpenURL(engine::Settings::GetString("storePage") + engine::OS::ApplicationIdentifier());
    Sound_Button_Click();
    // Set by the press itself: whether the store opened or a rating was given is not known here.
    engine::PlayerPrefs::SetInt(PopupRate::kRateUs, 1);
    engine::PlayerPrefs::Save();
}

void SettingController::Button_Login() {
    Sound_Button_Click();
    // BuildSettingPanel does not set the chooser, so the code that builds both has to link them.
    if (!panelLogin) {
        engine::Log::Error("Settings: no account chooser to open");
        return;
    }
    panelLogin->OpenPanel(ClassStack::kPopup, false);
}

void SettingController::BtnChangeYourPass() {
    Sound_Button_Click();
    if (!panelChangePass) {
        engine::Log::Error("Settings: no change-password popup to open");
        return;
    }
    // This popup is a plain canvas group, not a PanelBase, so it is shown directly instead of
    // through OpenPanel.
    panelChangePass->SetShown(true);
}

void SettingController::Button_Followus() {
    Sound_Button_Click();
    const bool hasApp = checkPackageAppIsPresent(engine::Settings::GetString("socialAppPackage"));
    // An installed app gets its own link form, everything else the web page.
    engine::OS::OpenURL(engine::Settings::GetString(hasApp ? "socialPageApp" : "socialPageWeb"));
}

void SettingController::Button_Privacy() {
    engine::OS::OpenURL(engine::Settings::GetString("privacyPage"));
    Sound_Button_Click();
}

void SettingController::Button_Control() {
    Sound_Button_Click();
    // Stays null when the panel was built without a parent for the controls help.
    if (!m_PopupControl) {
        engine::Log::Error("Settings: no controls help to open");
        return;
    }
    m_PopupControl->OpenPanel(ClassStack::kPage, true);
}

std::string SettingController::MyEscapeURL(const std::string& url) { return EscapeForLink(url); }

bool SettingController::checkPackageAppIsPresent(const std::string& package) {
    // An empty package name counts as not installed, and the system is not asked.
    return !package.empty() && engine::OS::IsAppInstalled(package);
}

void SettingController::Sound_Button_Click() { SoundManager::PlayRegisteredFX(&SoundManager::clickButtonPopup); }
