/*
 * Runs both account buttons through one helper. The network is checked before the panel, so an
 * offline press gets the no-internet popup even when the panel is unset; a missing panel is logged
 * and nothing opens.
 */
#include "flow/settings/LoginInSetting.h"

#include <string>

#include "core/ObjectPooling.h"
#include "engine/core/Log.h"
#include "flow/home/ClassStack.h"
#include "online/account/Popup_NoInternet.h"

void LoginInSetting::LoginBtn() { OpenOnline(panelLogin, "log-in"); }

void LoginInSetting::SignUpBtn() { OpenOnline(panelSignUp, "sign-up"); }

void LoginInSetting::OpenOnline(PanelBase* panel, const char* what) {
    if (!ObjectPooling::HasInternet()) {
        Popup_NoInternet::OpenHeld(std::string("the account chooser's ") + what + " button");
        return;
    }
    if (!panel) {
        engine::Log::Error(std::string("Account chooser: no ") + what + " panel");
        return;
    }
    panel->OpenPanel(ClassStack::kPopup, false);
}
