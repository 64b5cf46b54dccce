#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/hub/LoginToken.h"
#include "engine/net/WebClient.h"
#include "engine/settings/Settings.h"
#include "engine/storage/CredentialStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localize.h"
#include "engine/ui/UiDriver.h"
#include "flow/home/ClassStack.h"
#include "online/account/LoginManager.h"
#include "online/account/LoginPanel.h"
#include "online/account/LoginSuccess.h"
#include "online/account/NotificationLogin.h"
#include "online/account/PasswordPopups.h"
#include "online/account/SignupPanel.h"
#include "online/server/GameServerClient.h"
#include "tests/flow/home/HomeFixture.h"
#include "tests/support/gameserver/StandInGameServer.h"

namespace accounttest {

using engine::UiDriver;
using hometest::Shown;

// The home scene with its account screens, the game pointed at a stand-in game server of
// the test's own whose replies come a fixed number of frames after each request. Every
// request the game sends is recorded.
class AccountTest : public hometest::HomeTest {
protected:
    static constexpr int kReplyFrames = 3;

    enginetest::StandInGameServer server;
    std::vector<std::pair<std::string, std::string>> sent;  // path, body

    AccountTest() {
        server.PointGameSettings();
        engine::WebClient::SetFixedDeliveryFrames(kReplyFrames);
        GameServerClient::SetListener(
            [this](std::string_view path, const std::string& body) { sent.emplace_back(std::string(path), body); });
        OpenFreshHome();
        // Past a run's first 3 s of game time, in which no throttled record is uploaded.
        harness.StepSeconds(3.5);
    }

    LoginManager* manager() const { return LoginManager::THIS.get(); }
    std::string NoticeTerm() const {
        const NotificationLogin* notice = manager()->notificationLogin;
        return notice->IsShown() ? notice->Term() : std::string();
    }
    static std::optional<std::string> StoredToken() { return engine::CredentialStore::Read(LoginToken::kKey); }
    size_t SentTo(const std::string& path) const {
        size_t count = 0;
        for (const auto& request : sent) count += request.first == path ? 1 : 0;
        return count;
    }
    // The body of the first request sent to the path; empty when none was.
    std::string BodySentTo(const std::string& path) const {
        for (const auto& request : sent) {
            if (request.first == path) return request.second;
        }
        return {};
    }
    // Lets every request sent so far be answered.
    void Answer() { harness.Step(kReplyFrames + 1); }

    void OpenLogin() { manager()->loginPanel->OpenPanel(ClassStack::kPopup, false); }
    void OpenSignup() { manager()->signupPanel->OpenPanel(ClassStack::kPopup, false); }

    void LogIn(const std::string& name, const std::string& password) {
        OpenLogin();
        ASSERT_TRUE(UiDriver::Type("LoginPanel/InputUserName", name));
        ASSERT_TRUE(UiDriver::Type("LoginPanel/InputPassWord", password));
        ASSERT_TRUE(UiDriver::Click("LoginPanel/ButtonLogin"));
        Answer();
    }
    void SignUp(const std::string& name, const std::string& email, const std::string& password,
                const std::string& confirmation) {
        OpenSignup();
        ASSERT_TRUE(UiDriver::Type("SignupPanel/InputUserName", name));
        ASSERT_TRUE(UiDriver::Type("SignupPanel/InputEmail", email));
        ASSERT_TRUE(UiDriver::Type("SignupPanel/InputPassword", password));
        ASSERT_TRUE(UiDriver::Type("SignupPanel/InputConfirmPassword", confirmation));
        ASSERT_TRUE(UiDriver::Click("SignupPanel/ButtonRegister"));
        Answer();
    }
    // The account's cloud copy as the server keeps it.
    nlohmann::ordered_json CloudCopyOf(const std::string& name, const std::string& password) const {
        nlohmann::ordered_json body;
        body["username"] = name;
        body["password"] = password;
        return server.Post("/user/login", body.dump()).json["user_info_game"];
    }
};

}  // namespace accounttest
