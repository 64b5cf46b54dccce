#pragma once

#include "flow/home/PanelBase.h"

namespace engine {
class InputField;
}

// The log-in panel. A log-in only holds the account's token: the device is logged in once
// the player then chooses to upload or to restore.
class LoginPanel : public PanelBase {
public:
    engine::InputField* inputUserName = nullptr;
    engine::InputField* inputPassWord = nullptr;

    void LoginBtn();
    void ClickClose();
};

// Reopens the account chooser (the home screen's login entry) as a popup over the previous
// panel; a panel that is itself that entry steps back instead.
void ReopenAccountChooser(const PanelBase* from);
