#pragma once

#include "flow/home/PanelBase.h"

// The account chooser of the settings: its log-in and sign-up buttons open their panel as
// a popup while the device reports a network, and the no-internet popup otherwise.
class LoginInSetting : public PanelBase {
public:
    PanelBase* panelLogin = nullptr;
    PanelBase* panelSignUp = nullptr;

    void LoginBtn();
    void SignUpBtn();

private:
    static void OpenOnline(PanelBase* panel, const char* what);
};
