#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "online/server/ServerReplies.h"

namespace engine {
class GameObject;
}

class NotificationLogin;
class LoginSuccess;
class ConfirmSaveRestore;
class LoginPanel;
class SignupPanel;
class ForgotPassword;
class ChangePassword;

// The home scene's account hub: the panels, the token of the last log-in or sign-up until
// the player stores it, and the cloud copy that the log-in brought, kept for a restore.
class LoginManager : public engine::Component {
public:
    static engine::Ref<LoginManager> THIS;

    NotificationLogin* notificationLogin = nullptr;
    LoginSuccess* loginSuccess = nullptr;
    ConfirmSaveRestore* confirmSaveRestore = nullptr;
    engine::GameObject* panelLoadingLoginRegister = nullptr;
    // Where the settings' account buttons reach the panels.
    LoginPanel* loginPanel = nullptr;
    SignupPanel* signupPanel = nullptr;
    ForgotPassword* forgotPassword = nullptr;
    ChangePassword* changePassword = nullptr;

    // The cloud copy of the last log-in; absent where the account holds none.
    std::optional<std::string> userStoryData;
    std::optional<std::string> userCollection;
    std::optional<std::string> userMissionStory;
    std::optional<std::string> userEmpty;
    std::optional<std::string> userPVPData;
    std::optional<std::string> iapData;
    std::optional<std::string> customData;
    // Held until the player chooses to upload or restore; never logged.
    std::string tokenIdUser;

    void Start() override;

    // The account of a log-in or sign-up reply: its token is held, its name, country and
    // avatar go into the player's PVP record (in memory), and the record uploads still
    // waiting for the throttle, made for the login before, are dropped.
    void TakeAccount(const AccountUser& user);
    void KeepCloudCopy(const CloudCopy& copy);
    void ShowBusy(bool busy);
    void Notice(const std::string& term);
};
