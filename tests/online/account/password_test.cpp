#include <nlohmann/json.hpp>

#include "tests/engine/net/LoopbackServer.h"
#include "tests/online/account/AccountFixture.h"

namespace accounttest {
namespace {

constexpr const char* kPassword = "secret77";

// Adds one helper per popup; both open it, type, send and wait for the reply, leaving the notice
// open for the test to read and close.
class PasswordTest : public AccountTest {
protected:
    // A failed ASSERT returns from this helper only, so the test itself goes on to its own checks.
    void AskReset(const std::string& address) {
        manager()->forgotPassword->ShowPanel();
        ASSERT_TRUE(UiDriver::Type("ForgotPassword/InputEmail", address));
        ASSERT_TRUE(UiDriver::Click("ForgotPassword/ButtonSend"));
        Answer();
    }
    void Change(const std::string& current, const std::string& next, const std::string& confirmation) {
        manager()->changePassword->ShowPanel();
        ASSERT_TRUE(UiDriver::Type("ChangePassword/InputCurrentPassword", current));
        ASSERT_TRUE(UiDriver::Type("ChangePassword/InputNewPassword", next));
        ASSERT_TRUE(UiDriver::Type("ChangePassword/InputConfirmPassword", confirmation));
        ASSERT_TRUE(UiDriver::Click("ChangePassword/ButtonSend"));
        Answer();
    }
    // Asks for an alpha of exactly 1, so a group partly faded counts as not shown.
    bool LoadingShown(const engine::CanvasGroup* group) const { return group->alpha == 1; }
};

// A locally refused address and one the server does not know give the same notice, so the sent
// flag is what tells them apart. The entry with spaces and capitals must still find the account
// known.
TEST_F(PasswordTest, AResetGoesOutTrimmedForAPlausibleAddressAndTellsTheServersAnswer) {
    server.SignUp("known", kPassword);  // its address is known@example.com
    struct Case {
        std::string address;
        bool sent;
        std::string term;
    };
    const Case cases[] = {
        {"@example.com", false, "EmailInvalidOrNotInData"},        {"known@.com", false, "EmailInvalidOrNotInData"},
        {"known@example.", false, "EmailInvalidOrNotInData"},      {"  Known@Example.com ", true, "SendPassSuccess"},
        {"stranger@example.com", true, "EmailInvalidOrNotInData"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        // The listener keeps appending, so the list is emptied for the count to cover this case
        // alone.
        sent.clear();
        AskReset(c.address);
        EXPECT_FALSE(manager()->forgotPassword->IsShown());
        ASSERT_EQ(SentTo("/user/sendemailforgout"), c.sent ? 1u : 0u);
        EXPECT_EQ(NoticeTerm(), c.term);
        manager()->notificationLogin->Close();
    }
}

// The second case has a new password of 17 characters and a different confirmation, which pins the
// length check before the match. A wrong current password passes the local checks and is found by
// the server, so its request is sent.
TEST_F(PasswordTest, AChangeNeedsTheRulesOfASignUpAndTheCurrentPassword) {
    engine::CredentialStore::Write(LoginToken::kKey, server.SignUp("changer", kPassword));
    struct Case {
        std::string current, next, confirmation, term;
        bool sent;
        bool staysOpen;
    };
    // The success stands last because it changes the account's password: kPassword would no longer
    // be the current one for a case after it.
    const Case cases[] = {
        {"", "newpass1", "newpass1", "USERPASSEMPTY", false, true},
        {kPassword, std::string(17, 'n'), "newpass1", "USERPASSLONG", false, true},
        {kPassword, "five5", "five5", "PasswordWeak", false, true},
        {kPassword, "newpass1", "newpass2", "NewPassNotMatch", false, true},
        {"wrongpass", "newpass1", "newpass1", "CurrentPassIncorrect", true, true},
        {kPassword, "newpass1", "newpass1", "ChangePassSuccess", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.term);
        sent.clear();
        Change(c.current, c.next, c.confirmation);
        EXPECT_EQ(SentTo("/user/changepassword"), c.sent ? 1u : 0u);
        EXPECT_EQ(NoticeTerm(), c.term);
        // The popup stays open after a refusal, local or from the server, and closes on success.
        EXPECT_EQ(manager()->changePassword->IsShown(), c.staysOpen);
        EXPECT_FALSE(LoadingShown(manager()->changePassword->cgLoading));
        manager()->notificationLogin->Close();
    }
    // Logs in at the server directly with the new password, which proves that the account changed
    // and not just the notice.
    nlohmann::ordered_json login{{"username", "changer"}, {"password", "newpass1"}};
    EXPECT_EQ(server.Post("/user/login", login.dump()).json["success"], true);
}

class PasswordFailureTest : public PasswordTest {
protected:
    nettest::LoopbackServer scripted;
};

TEST_F(PasswordFailureTest, AFailedRequestOrAnUnreadableReplyIsAFailureNotASuccess) {
    // The scripted replies are fixed per path, so any text will do as the login.
    engine::CredentialStore::Write(LoginToken::kKey, "a token");
    struct Case {
        std::string name;
        int status;
        std::string body;
        bool connects = true;
    };
    // The third body says success true but has no code. These replies are judged by their code, so
    // it must still end as a failure.
    const Case cases[] = {
        {"an HTTP error", 500, R"({"code":0})"},
        {"not JSON", 200, "ok"},
        {"no code", 200, R"({"success":true})"},
        {"no connection", 200, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Settings::Set("gameServerPort", c.connects ? scripted.Port() : nettest::LoopbackServer::ClosedPort());
        scripted.SetReply("/user/sendemailforgout", c.status, c.body);
        scripted.SetReply("/user/changepassword", c.status, c.body);
        AskReset("someone@example.com");
        // Answer steps a few frames only, which a failing connection may outlast, so this waits up
        // to 600 more for the notice.
        harness.StepUntil([&] { return !NoticeTerm().empty(); }, 600);
        EXPECT_EQ(NoticeTerm(), "SendPassFailed");
        EXPECT_FALSE(LoadingShown(manager()->forgotPassword->cgLoading));
        manager()->notificationLogin->Close();

        // The reset's notice was closed just before; left open, it would end the wait below at
        // once.
        Change(kPassword, "newpass1", "newpass1");
        harness.StepUntil([&] { return !NoticeTerm().empty(); }, 600);
        EXPECT_EQ(NoticeTerm(), "ChangePassFailed");
        EXPECT_TRUE(manager()->changePassword->IsShown());
        manager()->notificationLogin->Close();
    }
    // Another code than the failure ones is the server's success.
    scripted.SetReply("/user/changepassword", 200, R"({"code":7})");
    // The loop's last case left the setting on a closed port, so it must point back at the
    // scripted server.
    engine::Settings::Set("gameServerPort", scripted.Port());
    Change(kPassword, "newpass1", "newpass1");
    EXPECT_EQ(NoticeTerm(), "ChangePassSuccess");
}

}  // namespace
}  // namespace accounttest
