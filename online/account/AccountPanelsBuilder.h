#pragma once

namespace engine {
class Transform;
}

class LoginManager;

// Builds the home scene's account screens under the canvas: the account hub "LoginManager",
// "LoginPanel", "SignupPanel", "ForgotPassword", "ChangePassword", "LoginSuccess",
// "ConfirmSaveRestore", "NotificationLogin", "PvpRequireLogin" and the busy overlay
// "PanelLoadingLoginRegister"; every button is named for the runner's clicks.
LoginManager* BuildAccountPanels(engine::Transform* canvas);
