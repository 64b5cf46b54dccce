#pragma once

#include <string>

#include "online/account/OpacityPopup.h"

namespace engine {
class GameObject;
}

// The one no-internet popup, held by the ads controller on its kept object, so that both
// scenes reach it through AdsController::cgNoInternet.
class Popup_NoInternet : public OpacityPopup {
public:
    // A hidden popup "PopupNoInternet" with its close button "ButtonClose", under host.
    static Popup_NoInternet* AddTo(engine::GameObject* host);

    // Opens the popup the ads controller holds; who names the caller in the log when there is none.
    static void OpenHeld(const std::string& who);

    void OpenPanel() { SetShown(true); }
    void ClosePanel() { SetShown(false); }
};
