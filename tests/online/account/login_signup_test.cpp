#include <nlohmann/json.hpp>

#include "core/records/StaticValue.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Dropdown.h"
#include "online/cloud/ConfirmSaveRestore.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/online/account/AccountFixture.h"

namespace accounttest {
namespace {

// Eight characters, inside the 6 to 16 that the sign-up checks accept.
constexpr const char* kPassword = "secret77";
// Upload-all takes 3.5 s of game time; then its last replies.
constexpr double kUploadAllSeconds = 4.0;

// Another account's login is stored first, so the test can show that the new token replaces it
// before the upload-all runs and that the earlier account's copy stays empty.
TEST_F(AccountTest, ASignUpLogsInShowsItsPanelAndUploadsEveryRecord) {
    engine::CredentialStore::Write(LoginToken::kKey, server.SignUp("earlier", kPassword));
    hub->dataPVP.avatar = 7;
    OpenSignup();
    // SignUp opens the panel a second time, so this pick has to outlast a reopening to arrive as
    // location 42.
    ASSERT_TRUE(UiDriver::SelectDropdown("SignupPanel/DropDownCountry", 42));
    SignUp("newcomer", "New.Comer@Example.com", kPassword, kPassword);

    ASSERT_EQ(SentTo("/user/create"), 1u);
    const auto body = nlohmann::ordered_json::parse(BodySentTo("/user/create"));
    EXPECT_EQ(body["email"], "new.comer@example.com");
    EXPECT_EQ(body["location"], 42);
    EXPECT_EQ(body["avatar"], 7);
    ASSERT_TRUE(StoredToken().has_value());
    EXPECT_EQ(*StoredToken(), manager()->tokenIdUser);
    EXPECT_EQ(hub->dataPVP.userName, "newcomer");
    EXPECT_EQ(manager()->loginSuccess->lcIsHaveData->Term(), "SIGNUPSUCCESS");
    EXPECT_TRUE(UiDriver::IsShown("LoginSuccess/ButtonClose"));
    EXPECT_FALSE(UiDriver::IsShown("LoginSuccess/ButtonRestore"));

    harness.StepSeconds(kUploadAllSeconds);
    const auto copy = CloudCopyOf("newcomer", kPassword);
    // The cloud copy holds a record as text, so it must equal the text in PlayerPrefs exactly, not
    // merely parse to the same values.
    EXPECT_EQ(copy["UserEmpty"], engine::PlayerPrefs::GetString(StaticValue::UserEmpty));
    EXPECT_EQ(copy["CollectionData"], engine::PlayerPrefs::GetString(StaticValue::Collection));
    EXPECT_EQ(copy["MissionStory"], engine::PlayerPrefs::GetString(StaticValue::MissionStory));
    EXPECT_EQ(CloudCopyOf("earlier", kPassword)["UserEmpty"], "") << "the earlier account gets nothing";
}

// Some cases break two rules at once to pin the order. A 17-character name with a 5-character
// password is told as too long, not weak, and a 17-character password with another confirmation is
// told as too long, not as a mismatch. The last case differs from its confirmation in one capital
// letter.
TEST_F(AccountTest, TheSignUpChecksRefuseInOrderBeforeAnyRequest) {
    struct Case {
        std::string name, email, password, confirmation, term;
    };
    const std::string longest(16, 'p');
    const Case cases[] = {
        {"", "a@example.com", kPassword, kPassword, "USERPASSEMPTY"},
        {"name", "a@example.com", kPassword, "", "USERPASSEMPTY"},
        {"name", "", kPassword, kPassword, "EMAILINVALID"},
        {std::string(17, 'n'), "a@example.com", "short", "short", "USERPASSLONG"},
        {"name", "a@example.com", longest + "p", "other", "USERPASSLONG"},
        {"name", "a@example.com", "five5", "five5", "PasswordWeak"},
        {"name", "a@example.com", kPassword, "Secret77", "PASSWORDNOTMATCH"},
    };
    // The checks run on the device, so any text can play the stored login here.
    engine::CredentialStore::Write(LoginToken::kKey, "kept");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.term + " for " + c.name + "/" + c.password);
        SignUp(c.name, c.email, c.password, c.confirmation);
        EXPECT_EQ(NoticeTerm(), c.term);
        // NoticeTerm is empty for a hidden notice, so closing it keeps the next case from passing
        // on this one's term.
        manager()->notificationLogin->Close();
    }
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(StoredToken(), "kept") << "a refused sign-up leaves the login";

    // Both ends of the accepted length: 6 characters here, 16 in the next call. Counting the
    // requests is enough, since a refused entry sends none.
    SignUp("sixchars", "a@example.com", "six666", "six666");
    SignUp("sixteen", "b@example.com", longest, longest);
    EXPECT_EQ(SentTo("/user/create"), 2u) << "6 and 16 characters pass";
}

// A refusal by the server differs from one by the local checks: once the request has gone out the
// stored login is gone, even though no new account came of it.
TEST_F(AccountTest, ATakenNameIsToldAndTheEarlierLoginHasEnded) {
    // Registers the account on the server directly, so the game sends nothing and its own state
    // does not change.
    server.SignUp("taken", kPassword);
    engine::CredentialStore::Write(LoginToken::kKey, server.SignUp("earlier", kPassword));
    SignUp("taken", "t@example.com", kPassword, kPassword);
    EXPECT_EQ(NoticeTerm(), "USERNAMEALREADYUSE");
    EXPECT_FALSE(StoredToken().has_value());
}

TEST_F(AccountTest, ALogInHoldsTheTokenWithoutLoggingInUntilAChoice) {
    // The last two arguments are the account's country and avatar, which the log-in must bring
    // into hub->dataPVP.
    const std::string token = server.SignUp("returning", kPassword, 12, 9);
    LogIn("returning", kPassword);

    EXPECT_FALSE(StoredToken().has_value()) << "left without a choice, the device stays logged out";
    EXPECT_FALSE(manager()->tokenIdUser.empty());
    EXPECT_NE(manager()->tokenIdUser, token) << "each log-in gets a token of its own";
    EXPECT_EQ(hub->dataPVP.userName, "returning");
    EXPECT_EQ(hub->dataPVP.locationCountry, 12);
    EXPECT_EQ(hub->dataPVP.avatar, 9);
    EXPECT_EQ(manager()->loginSuccess->lcIsHaveData->Term(), "LOADDATASUCCESS");
    EXPECT_TRUE(UiDriver::IsShown("LoginSuccess/ButtonSaveData"));
    EXPECT_TRUE(UiDriver::IsShown("LoginSuccess/ButtonRestore"));
    // The flag sprites are numbered one above the country index: country 12 shows Flag/13.
    EXPECT_EQ(manager()->loginSuccess->imgCountry->sprite, "Flag/13");

    // The two saves lie 4 s apart, so the throttle cannot be what keeps the count at 0; the
    // missing stored token is.
    hub->SaveUserEmpty();
    harness.StepSeconds(4);
    hub->SaveUserEmpty();
    EXPECT_EQ(SentTo("/update/UserEmpty"), 0u) << "nothing is mirrored";

    ASSERT_TRUE(UiDriver::Click("LoginSuccess/ButtonSaveData"));
    ASSERT_TRUE(UiDriver::Click("ConfirmSaveRestore/ButtonNo"));
    EXPECT_FALSE(StoredToken().has_value()) << "No changes nothing";
}

// A save the throttle held back belongs to the login before; the new one does not send it.
TEST_F(AccountTest, ALogInDropsTheUploadsWaitingForTheThrottle) {
    // The fixture has already stepped past the opening 3 s, so the save with 111 goes out at once
    // and the one with 222 has to wait.
    engine::CredentialStore::Write(LoginToken::kKey, server.SignUp("earlier", kPassword));
    server.SignUp("next", kPassword);
    hub->UserEmpty.golds = 111;
    hub->SaveUserEmpty();
    hub->UserEmpty.golds = 222;
    hub->SaveUserEmpty();
    ASSERT_EQ(SentTo("/update/UserEmpty"), 1u) << "the second save waits for the throttle";

    LogIn("next", kPassword);
    // Long enough for the waiting upload to fall due. The count staying at 1 shows that 222 went
    // to neither account, and the earlier copy still reads 111.
    harness.StepSeconds(4);
    EXPECT_EQ(SentTo("/update/UserEmpty"), 1u);
    const std::string earlierCopy = CloudCopyOf("earlier", kPassword)["UserEmpty"];
    EXPECT_EQ(nlohmann::json::parse(earlierCopy)["golds"], 111.0);
}

// Follows the Save choice through its confirmation: the new token is stored and both panels close
// at once, while the notice waits for the replies to the uploads.
TEST_F(AccountTest, SavingAfterALogInEndsTheEarlierLoginAndTellsOnceTheUploadsAreDone) {
    const std::string earlier = server.SignUp("earlier", kPassword);
    engine::CredentialStore::Write(LoginToken::kKey, earlier);
    server.SignUp("chosen", kPassword);
    hub->UserEmpty.golds = 4321;
    LogIn("chosen", kPassword);
    ASSERT_TRUE(UiDriver::Click("LoginSuccess/ButtonSaveData"));
    EXPECT_EQ(manager()->confirmSaveRestore->lcInfor->Term(), "SaveHaveData");
    ASSERT_TRUE(UiDriver::Click("ConfirmSaveRestore/ButtonYes"));

    EXPECT_EQ(StoredToken(), manager()->tokenIdUser) << "the new login's token, not the earlier one";
    EXPECT_FALSE(manager()->confirmSaveRestore->IsShown());
    EXPECT_FALSE(Shown(manager()->loginSuccess));
    // Ends just short of the last replies, which come kReplyFrames after their requests. The
    // notice must still be missing here and then appear within 60 frames.
    harness.StepSeconds(3.5);
    EXPECT_EQ(NoticeTerm(), "") << "the last uploads are not answered yet";
    EXPECT_TRUE(harness.StepUntil([&] { return !NoticeTerm().empty(); }, 60));
    EXPECT_EQ(NoticeTerm(), "SAVEDNODATA");
    EXPECT_EQ(manager()->notificationLogin->typeInfomation, TypeInfomation::SaveNewAccount);
    EXPECT_EQ(CloudCopyOf("chosen", kPassword)["UserEmpty"], engine::PlayerPrefs::GetString(StaticValue::UserEmpty));
    EXPECT_EQ(CloudCopyOf("earlier", kPassword)["UserEmpty"], "");
}

TEST_F(AccountTest, OfflineTheLogInAndSignUpOnlyOpenTheNoInternetPopup) {
    // Reachability is checked before anything is sent, so sent stays empty and no account notice
    // is shown; the player sees the no-internet popup instead.
    engine::Network::SetReachable(false);
    LogIn("anyone", kPassword);
    EXPECT_TRUE(ads->cgNoInternet->IsShown());
    // The popup is closed between the two attempts, or the sign-up's check could pass on the popup
    // left by the log-in.
    ASSERT_TRUE(UiDriver::Click("PopupNoInternet/ButtonClose"));
    EXPECT_FALSE(ads->cgNoInternet->IsShown());
    SignUp("anyone", "a@example.com", kPassword, kPassword);
    EXPECT_TRUE(ads->cgNoInternet->IsShown());
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(NoticeTerm(), "");
}

TEST_F(AccountTest, TheSignUpPanelKeepsACountryChosenBefore) {
    OpenSignup();
    engine::Dropdown* countries = manager()->signupPanel->dropDownList;
    // Opening the panel with no country chosen writes the default into hub->dataPVP, so the record
    // has a country even if the dropdown is never touched.
    EXPECT_EQ(countries->value(), SignupPanel::kDefaultCountry);
    EXPECT_EQ(hub->dataPVP.locationCountry, SignupPanel::kDefaultCountry) << "the default is stored at once";
    ASSERT_TRUE(UiDriver::SelectDropdown("SignupPanel/DropDownCountry", 30));
    EXPECT_EQ(hub->dataPVP.locationCountry, 30);
    // Leaves the panel, so the next OpenSignup has to fill the dropdown from the stored country,
    // 30.
    home->BackClick();
    OpenSignup();
    EXPECT_EQ(countries->value(), 30);
    EXPECT_EQ(hub->dataPVP.locationCountry, 30);

    // Having a stored token is what counts as logged in here. From now on a pick moves the
    // dropdown but no longer reaches the record, which stays at 30.
    engine::CredentialStore::Write(LoginToken::kKey, "someone");
    ASSERT_TRUE(UiDriver::SelectDropdown("SignupPanel/DropDownCountry", 31));
    EXPECT_EQ(hub->dataPVP.locationCountry, 30) << "a logged-in account keeps its country";
}

// Replies the stand-in server never gives, from a scripted loopback server.
class AccountFailureTest : public AccountTest {
protected:
    nettest::LoopbackServer scripted;
};

// Each case lacks one thing a good reply has. The first carries success true under status 500, so
// the status must count too, and the fourth reports success but names no user.
TEST_F(AccountFailureTest, ALogInOrSignUpThatFailsShowsNoAccountAndASignUpTellsThePlayer) {
    struct Case {
        std::string name;
        int status;
        std::string body;
        bool connects = true;
    };
    const Case cases[] = {
        {"an HTTP error", 500, R"({"success":true})"},
        {"not JSON", 200, "<html>"},
        {"no success field", 200, R"({"code":0})"},
        {"no user", 200, R"({"success":true})"},
        {"no connection", 200, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The connection case uses a port on which nothing listens, so the request fails without
        // any reply.
        engine::Settings::Set("gameServerPort", c.connects ? scripted.Port() : nettest::LoopbackServer::ClosedPort());
        scripted.SetReply("/user/login", c.status, c.body);
        scripted.SetReply("/user/create", c.status, c.body);
        // Emptied first, so that a token found afterwards can only come from this round's reply.
        manager()->tokenIdUser.clear();
        LogIn("someone", kPassword);
        // Waits for the loading panel to go rather than for a notice, because a failed log-in
        // shows none.
        harness.StepUntil([&] { return !manager()->panelLoadingLoginRegister->activeSelf(); }, 600);
        EXPECT_EQ(NoticeTerm(), "") << "a failed log-in is only logged";
        EXPECT_TRUE(manager()->tokenIdUser.empty());
        EXPECT_FALSE(Shown(manager()->loginSuccess));

        SignUp("someone", "s@example.com", kPassword, kPassword);
        harness.StepUntil([&] { return !manager()->panelLoadingLoginRegister->activeSelf(); }, 600);
        EXPECT_EQ(NoticeTerm(), "SIGNUPFAILED");
        EXPECT_FALSE(StoredToken().has_value());
        // The next round starts by expecting no notice after its log-in, so this one must be gone.
        manager()->notificationLogin->Close();
    }
}

TEST_F(AccountTest, TheTokenNeverReachesALogLine) {
    // Capture starts and diagnostics are on before the first request, so the lines of the sign-up,
    // the log-in and both rounds of uploads are all searched.
    enginetest::LogCapture log;
    engine::Log::SetDiagnosticsEnabled(true);
    SignUp("logged", "l@example.com", kPassword, kPassword);
    harness.StepSeconds(kUploadAllSeconds);
    LogIn("logged", kPassword);
    ASSERT_TRUE(UiDriver::Click("LoginSuccess/ButtonSaveData"));
    ASSERT_TRUE(UiDriver::Click("ConfirmSaveRestore/ButtonYes"));
    harness.StepSeconds(kUploadAllSeconds);
    // With an empty token or an empty log, the two searches below would prove nothing.
    ASSERT_FALSE(manager()->tokenIdUser.empty());
    ASSERT_GT(log.lines().size(), 0u);
    EXPECT_FALSE(log.Contains(manager()->tokenIdUser));
    EXPECT_FALSE(log.Contains(kPassword));
}

}  // namespace
}  // namespace accounttest
