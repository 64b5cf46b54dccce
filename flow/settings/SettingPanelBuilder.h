#pragma once

#include <functional>
#include <string>

namespace engine {
class Transform;
}

class LoginInSetting;
class PanelBase;
class SettingController;

// The settings popup, hidden, as an object named name under parent (buttons by path):
// "ButtonClose" (back through the home stack), the switches "Sound", "Music" and
// "Vibrate" ("Vibrate/TxtStatus"), "TxtVersion", the language toggles
// "Language/ToggleVi" and "Language/ToggleEn" (turning one on stores the choice and
// applies it to the texts), the account block "Account/Login" (its "ButtonLogin" opens
// the account chooser) and "Account/LoginSuccess" ("ImgAvatar", "ImgCountry",
// "TxtUserName", "ButtonChangePass"), and the links "ButtonFeedback", "ButtonRate",
// "ButtonFollowUs", "ButtonPrivacy" and "ButtonControl". The controls help is a page
// "PopupControl" built beside it under controlsParent, when one is given. Its close
// button goes back through the home screen's stack unless onClose is given (the fight
// scene's pause popup closes it itself).
SettingController* BuildSettingPanel(engine::Transform* parent, const std::string& name,
                                     engine::Transform* controlsParent, std::function<void()> onClose = {});

// The account chooser popup "LoginInSetting": "BtnLogin", "BtnSignUp" and "ButtonClose".
LoginInSetting* BuildLoginInSetting(engine::Transform* parent);
