/*
 * Checks the rules a request must pass before it leaves: an acceptable server address, a trusted
 * certificate for https, and a stored login token where the endpoint needs one. A refusal is
 * looked at from several sides: the error given to the caller, the log line, the listener's record
 * of requests handed over and the server's count of requests received. The address rules are
 * tested directly through the settings, the others by sending requests. The final test runs
 * requests with different outcomes and searches the log for their passwords and tokens.
 */
#include <vector>

#include "online/server/GameServerAddress.h"
#include "tests/online/ServerFixture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/certificates/CertificateAuthority.h"

namespace onlinetest {
namespace {

using namespace ServerEndpoints;

TEST(GameServerAddressTest, PlainHttpOnlyToThisDeviceAndTheBaseNamesOnlySchemeAndHost) {
    enginetest::EngineHarness harness;
    struct Case {
        const char* base;
        int port;
        const char* address;  // empty: refused
    };
    const Case cases[] = {
        {"http://127.0.0.1", 6692, "http://127.0.0.1:6692/user/login"},
        {"http://127.0.0.1/", 7001, "http://127.0.0.1:7001/user/login"},
        {"http://localhost", 6692, "http://localhost:6692/user/login"},
        {"http://127.8.9.10", 6692, "http://127.8.9.10:6692/user/login"},
        {"http://[::1]", 6692, "http://[::1]:6692/user/login"},
        {"https://game.example.com", 6692, "https://game.example.com:6692/user/login"},
        {"https://10.0.0.5", 6692, "https://10.0.0.5:6692/user/login"},
        {"http://game.example.com", 6692, ""},
        {"HTTP://game.example.com", 6692, ""},
        {"http://10.0.0.5", 6692, ""},
        {"http://128.0.0.1", 6692, ""},
        {"http://localhost.example.com", 6692, ""},
        {"http://[::2]", 6692, ""},
        {"http://127.0.0.1:7000", 6692, ""},
        {"http://127.0.0.1/api", 6692, ""},
        {"http://127.0.0.1?x=1", 6692, ""},
        {"ftp://127.0.0.1", 6692, ""},
        {"127.0.0.1", 6692, ""},
        {"", 6692, ""},
        {"http://127.0.0.1", 0, ""},
        {"http://127.0.0.1", 70000, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.base) + " port " + std::to_string(c.port));
        engine::Settings::Set("gameServerBaseUrl", c.base);
        engine::Settings::Set("gameServerPort", c.port);
        const auto address = GameServerAddress::For("/user/login");
        EXPECT_EQ(address ? address.value() : "", c.address) << address.error();
        // A refusal has to quote the configured base, so that the setting to correct can be found.
        // For the empty base find returns 0, and the check holds whatever the message says.
        if (!address) {
            EXPECT_NE(address.error().find(c.base), std::string::npos) << address.error();
        }
    }
}

class ServerRulesTest : public ServerTest {
protected:
    // Paths of the requests that the client passed on, in sending order. It stays empty when a
    // request is refused beforehand, which the test server's count alone could not show for a
    // request meant for another host.
    std::vector<std::string> handedOver;

    ServerRulesTest() {
        GameServerClient::SetListener(
            [this](std::string_view path, const std::string&) { handedOver.emplace_back(path); });
    }
};

TEST_F(ServerRulesTest, PlainHttpToAnotherDeviceSendsNothingAndFailsInALaterFrame) {
    PointAt("http://game.example.com", server.Port());
    StoreToken("tok-1");
    enginetest::LogCapture log;
    int calls = 0;
    std::string error;
    // Send is called directly and not through Exchange, so the test can look at the counter
    // between the call and the next frame. Both captured locals must outlive the steps below, as
    // the completion runs there.
    GameServerClient::Send(kLogin, UserLogin{"Ace", "secret1"}, [&](const ServerResult<LoginReply>& result) {
        ++calls;
        error = result.error();
    });
    EXPECT_EQ(calls, 0) << "the completion ran inside the send";
    harness.Step(3);
    EXPECT_EQ(calls, 1);
    EXPECT_NE(error.find("not sent"), std::string::npos) << error;
    EXPECT_TRUE(handedOver.empty());
    EXPECT_TRUE(log.Contains("error: game server: /user/login not sent: the setting \"gameServerBaseUrl\""))
        << log.All();
    EXPECT_TRUE(log.Contains("is plain http to another device")) << log.All();
}

TEST_F(ServerRulesTest, HttpsReachesTheServerOnlyWithItsAuthorityTrusted) {
    enginetest::TempFolder folder;
    const enginetest::CertificateAuthority authority;
    const enginetest::TestCertificate certificate = authority.Issue();
    authority.WriteCertificate(folder.File("authority.pem"));
    // The certificate is signed by the test's own authority, so a client that has not been told of
    // that authority cannot verify it.
    nettest::LoopbackServer secure(std::make_unique<httplib::SSLServer>(certificate.certificate(), certificate.key()),
                                   "https");
    secure.SetReply("/user/getRank", 200, R"({"rank":4})");
    StoreToken("tok-1");
    PointAt("https://127.0.0.1", secure.Port());

    // The certificate is checked in the TLS handshake, before any HTTP data, so a failure there
    // keeps the body with the token from being sent.
    const auto untrusted = Exchange(kRank, GetRank{});
    EXPECT_FALSE(untrusted);
    EXPECT_EQ(secure.ReceivedCount(), 0u) << "the token went to a server whose certificate was not checked";

    // The request and the server stay the same; the authority's file is the one thing that changes
    // between failure and success.
    engine::Settings::Set("gameServerCaFile", folder.File("authority.pem"));
    const auto trusted = Exchange(kRank, GetRank{});
    ASSERT_TRUE(trusted) << trusted.error();
    EXPECT_EQ(trusted.value().rank, 4);
    ASSERT_EQ(secure.ReceivedCount(), 1u);
    EXPECT_EQ(secure.Received()[0].body, R"({"token":"tok-1"})");
}

TEST_F(ServerRulesTest, RequestsThatNeedTheTokenAreNotSentWithoutOne) {
    struct Case {
        const char* path;
        std::function<ServerResult<NoReply>()> send;  // the outcome, read or not
    };
    // The endpoints return different reply types; this keeps success or the error text and drops
    // the value, so that one function type fits the table.
    const auto outcome = [](const auto& result) {
        return result ? ServerResult<NoReply>::Success({}) : ServerResult<NoReply>::Failure(result.error());
    };
    const Case needToken[] = {
        {"/user/changepassword",
         [&] {
             return outcome(Exchange(kChangePassword, ChangePass{{}, "a1b2c3", "d4e5f6"}));
         }},
        {"/user/getRank", [&] { return outcome(Exchange(kRank, GetRank{})); }},
        {"/user/getPvpData", [&] { return outcome(Exchange(kPvpData, GetRank{})); }},
        {"/score/add",
         [&] {
             return outcome(Exchange(kAddScore, PushScore{{}, 5}));
         }},
        {"/update/StoryData",
         [&] {
             return outcome(Exchange(kUpdateStoryData, UpdateStoryData{{}, "{}"}));
         }},
        {"/update/CollectionData",
         [&] {
             return outcome(Exchange(kUpdateCollectionData, UpdateCollectionData{{}, "[]"}));
         }},
        {"/update/MissionStory",
         [&] {
             return outcome(Exchange(kUpdateMissionStory, UpdateMissionStory{{}, "[]"}));
         }},
        {"/update/UserEmpty",
         [&] {
             return outcome(Exchange(kUpdateUserEmpty, UpdateUserEmpty{{}, "{}"}));
         }},
        {"/update/PVPData",
         [&] {
             return outcome(Exchange(kUpdatePVPData, UpdatePVPData{{}, "{}"}));
         }},
        {"/update/IapData",
         [&] {
             return outcome(Exchange(kUpdateIapData, UpdateIapData{{}, "{}"}));
         }},
        {"/update/CustomData",
         [&] {
             return outcome(Exchange(kUpdateCustomData, UpdateCustomData{{}, "[]"}));
         }},
        {"/update/avatar", [&] { return outcome(Exchange(kUpdateAvatar, UpdateAvatar::ForIndex(3))); }},
    };
    // "none" is a label for storing nothing, while "" stores an empty token; both have to count as
    // no token. The store is cleared first, so the second pass does not depend on the first.
    for (const char* stored : {"none", ""}) {
        SCOPED_TRACE(std::string("stored token: ") + stored);
        engine::CredentialStore::DeleteAll();
        if (std::string(stored) != "none") StoreToken(stored);
        for (const auto& c : needToken) {
            SCOPED_TRACE(c.path);
            // A fresh capture for each request keeps the first pass's line for a path from
            // satisfying the second pass.
            enginetest::LogCapture log;
            const auto result = c.send();
            EXPECT_FALSE(result);
            EXPECT_NE(result.error().find("not sent"), std::string::npos) << result.error();
            EXPECT_TRUE(log.Contains(std::string("error: game server: ") + c.path +
                                     " not sent: it needs the login token and none is stored"))
                << log.All();
        }
    }
    EXPECT_TRUE(handedOver.empty());
    EXPECT_EQ(server.ReceivedCount(), 0u);

    // The account requests that bring a token, and the leaderboard page, go out without one.
    Exchange(kLogin, UserLogin{"Ace", "secret1"});
    Exchange(kCreate, UserCreate::ForSignUp("Ace", "secret1", "a@b.co", 1, 2));
    Exchange(kForgotPassword, ForgotPass{"a@b.co"});
    Exchange(kTopScore, Page{1});
    // The last pass left an empty token stored, so these four went out without a usable one.
    EXPECT_EQ(handedOver,
              (std::vector<std::string>{"/user/login", "/user/create", "/user/sendemailforgout", "/score/top"}));
    EXPECT_EQ(server.ReceivedCount(), 4u);
}

// Passwords and tokens go over the wire, never into the log: not the stored token, not a
// token that a reply brings, not a password, whatever the requests' outcomes.
TEST_F(ServerRulesTest, NoTokenOrPasswordReachesTheLog) {
    enginetest::LogCapture log;
    const std::string replyToken = "tok-from-reply-8c1";
    server.SetReply("/user/login", 200,
                    R"({"success":true,"user":{"username":"Ace","location":3,"avatar":7,"token":")" + replyToken +
                        R"("},"user_info_game":{}})");
    server.SetReply(
        "/user/create", 200,
        R"({"success":true,"user":{"username":"Ace","location":3,"avatar":7,"token":")" + replyToken + R"("}})");
    server.SetReply("/user/changepassword", 500, R"({"token":")" + replyToken + R"("})");
    server.SetReply("/user/getRank", 200, R"({"rank":"x","token":")" + replyToken + R"("})");

    EXPECT_TRUE(Exchange(kLogin, UserLogin{"Ace", "pw-login-41"}));
    EXPECT_TRUE(Exchange(kCreate, UserCreate::ForSignUp("Ace", "pw-create-52", "a@b.co", 3, 7)));
    // A token has to be stored here, or the password change would be refused before sending and
    // its 500 reply not be reached.
    StoreToken("tok-stored-63");
    EXPECT_FALSE(Exchange(kChangePassword, ChangePass{{}, "pw-old-74", "pw-new-85"}));
    EXPECT_FALSE(Exchange(kRank, GetRank{}));
    PointAt("http://127.0.0.1", nettest::LoopbackServer::ClosedPort());
    EXPECT_FALSE(Exchange(kLogin, UserLogin{"Ace", "pw-closed-96"}));
    PointAt("http://game.example.com", server.Port());
    EXPECT_FALSE(Exchange(kChangePassword, ChangePass{{}, "pw-old-74", "pw-refused-07"}));

    // Without this, an empty capture would let the searches below pass for nothing.
    ASSERT_FALSE(log.lines().empty());
    // Prefixes are enough: "pw-" is shared by all the passwords used above, in sent and refused
    // requests alike.
    for (const char* secret : {"tok-from-reply", "tok-stored", "pw-"}) {
        EXPECT_FALSE(log.Contains(secret)) << secret << " in\n" << log.All();
    }
}

}  // namespace
}  // namespace onlinetest
