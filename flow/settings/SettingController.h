#pragma once

#include <array>
#include <string>

#include "flow/home/PanelBase.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Localize;
class LocalizationParamsManager;
class Text;
class Toggle;
}  // namespace engine

namespace UICanvas::Setting {
class SoundController;
class MusicController;
class VibrateController;
}  // namespace UICanvas::Setting

// The settings popup, opened from home and from the fight's pause popup: the sound, music
// and vibration switches, the language choice, the version label, the account block
// (logged out: the way to the account chooser; logged in, at home: the account's avatar,
// flag and name) and the outside links.
class SettingController : public PanelBase {
public:
    inline static const std::string kFeedbackSubject = "Feedback Brindlemark-Version ";
    inline static const std::string kFeedbackBody = "Please tell us what we can improve in the game.";

    UICanvas::Setting::SoundController* m_SoundController = nullptr;
    UICanvas::Setting::MusicController* m_musicController = nullptr;
    UICanvas::Setting::VibrateController* m_vibrateController = nullptr;
    engine::Localize* txtVersion = nullptr;
    engine::LocalizationParamsManager* lcVersion = nullptr;
    PanelBase* m_PopupControl = nullptr;
    PanelBase* panelLogin = nullptr;                  // the account chooser
    engine::CanvasGroup* panelChangePass = nullptr;   // the change-password popup
    std::array<engine::Toggle*, 2> toggleLanguage{};  // 0 Vietnamese, 1 English
    engine::GameObject* objLogin = nullptr;           // shown while logged out
    engine::GameObject* objLoginSucess = nullptr;     // shown while logged in
    engine::Image* imgAvatar = nullptr;
    engine::Image* imgCountry = nullptr;
    engine::Text* txtUserName = nullptr;

    void Start() override;
    void FirstOpenPanel() override;

    void Button_Feedback();
    void Button_OpenPopupRate();
    void Button_Login();
    void BtnChangeYourPass();
    void Button_Followus();
    void Button_Privacy();
    void Button_Control();

    static std::string MyEscapeURL(const std::string& url);
    static bool checkPackageAppIsPresent(const std::string& package);

private:
    static void Sound_Button_Click();
    void ShowLanguage();
    void ShowAccount();
};
