#pragma once

#include "flow/home/PanelBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Localize;
class Text;
}  // namespace engine

// The panel after a log-in or sign-up: the account's avatar, flag and name, and after a
// log-in the choice between uploading this device's records and restoring the account's.
class LoginSuccess : public PanelBase {
public:
    engine::Button* btnSaveData = nullptr;
    engine::Button* btnRestore = nullptr;
    engine::GameObject* objBtnClose = nullptr;
    engine::Localize* lcIsHaveData = nullptr;
    bool isHaveData = false;
    engine::Text* txtUserName = nullptr;
    engine::Image* imgAvatar = nullptr;
    engine::Image* imgCountry = nullptr;

    void ShowPanel(bool haveData, bool isSignUp);
    void SaveDataBtn();
    void RestoreDataBtn();
};
