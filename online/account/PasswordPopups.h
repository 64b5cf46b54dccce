#pragma once

#include "online/account/OpacityPopup.h"

namespace engine {
class CanvasGroup;
class InputField;
}  // namespace engine

// The forgotten-password popup: asks the server to mail a reset to the address.
class ForgotPassword : public OpacityPopup {
public:
    engine::InputField* emailInPut = nullptr;
    engine::CanvasGroup* cgLoading = nullptr;

    void ShowPanel() { SetShown(true); }
    void ClosePanel() { SetShown(false); }
    void SendPassword();
};

// The change-password popup of a logged-in player; it needs the stored login.
class ChangePassword : public OpacityPopup {
public:
    engine::InputField* currentPassInPut = nullptr;
    engine::InputField* newPassInput = nullptr;
    engine::InputField* confirmPassInput = nullptr;
    engine::CanvasGroup* cgLoading = nullptr;

    void ShowPanel() { SetShown(true); }
    void ClosePanel() { SetShown(false); }
    void SendNewPassword();
};
