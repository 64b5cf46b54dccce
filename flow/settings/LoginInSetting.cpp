#include "flow/settings/LoginInSetting.h"

#include <string>

#include "core/ObjectPooling.h"
#include "engine/core/Log.h"
#include "flow/home/ClassStack.h"
#include "services/AdsController.h"

void LoginInSetting::LoginBtn() { OpenOnline(panelLogin, "log-in"); }

void LoginInSetting::SignUpBtn() { OpenOnline(panelSignUp, "sign-up"); }

void LoginInSetting::OpenOnline(PanelBase* panel, const char* what) {
    if (!ObjectPooling::HasInternet()) {
        AdsController* ads = ObjectPooling::AdsController.get();
        if (PanelBase* popup = ads ? ads->cgNoInternet.get() : nullptr) {
            popup->OpenPanel(ClassStack::kPopup, false);
        } else {
            engine::Log::Error(std::string("Account chooser: offline and no no-internet popup for the ") + what +
                               " button");
        }
        return;
    }
    if (!panel) {
        engine::Log::Error(std::string("Account chooser: no ") + what + " panel");
        return;
    }
    panel->OpenPanel(ClassStack::kPopup, false);
}
