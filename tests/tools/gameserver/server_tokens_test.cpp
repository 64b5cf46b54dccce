/*
 * Checks which tokens open an account and which account they open. Tokens come from sign-up and
 * from login, and are then used on paths that need one. Scores and records read back afterwards
 * show where each request landed, and near misses of a real token have to be refused with 401.
 */
#include <gtest/gtest.h>

#include "tests/tools/gameserver/ServerTestSupport.h"

namespace {

using servertest::Body;
using servertest::Code;

// A token opens its own account and only that one; a new login adds a token and leaves
// the earlier ones working (there is no log-out).
TEST(ServerTokensTest, TheTokensOfSignUpAndOfEachLoginAllOpenTheAccount) {
    enginetest::StandInGameServer server;
    const std::string signUp = server.SignUp("alice", "alice-secret");
    const std::string first = servertest::Login(server, "alice", "alice-secret");
    const std::string second = servertest::Login(server, "alice", "alice-secret");
    ASSERT_FALSE(first.empty());
    EXPECT_NE(first, signUp);
    EXPECT_NE(second, first);
    // Raised before each post, so the three tokens send 101, 102 and 103.
    int score = 100;
    for (const auto& token : {signUp, first, second}) {
        const auto reply = server.Post("/score/add", Body({{"token", token}, {"score", ++score}}));
        EXPECT_EQ(reply.status, 200) << reply.body;
    }
    const auto page = server.Post("/score/top", Body({{"page", 0}}));
    // The last token's 103 is the score that remains on the account.
    EXPECT_EQ(page.json["list_score"][0]["score"], 103);
}

TEST(ServerTokensTest, AnEmptyAnUnknownOrAnAlteredTokenIsRefused) {
    enginetest::StandInGameServer server;
    std::string token = server.SignUp("alice", "alice-secret");
    std::string altered = token;
    // Changes the last character whatever it was: a '0' becomes '1', anything else becomes '0'.
    // The length stays the same, so only the content is wrong.
    altered.back() = altered.back() == '0' ? '1' : '0';
    // The last entry is the full token with one character more, which a comparison of the
    // beginning alone would accept.
    for (const std::string& refused : {std::string(), std::string("not-a-token"), altered, token + "0"}) {
        SCOPED_TRACE(refused);
        for (const char* path : {"/user/getRank", "/user/getPvpData"}) {
            const auto reply = server.Post(path, Body({{"token", refused}}));
            EXPECT_EQ(reply.status, 401) << path;
            EXPECT_EQ(Code(reply), 1002) << path;
        }
        EXPECT_EQ(server.Post("/update/UserEmpty", Body({{"token", refused}, {"UserEmpty", "{}"}})).status, 401);
    }
    // The real token still works after the refusals, so they were not caused by a server that
    // turns everything away.
    EXPECT_EQ(server.Post("/user/getRank", Body({{"token", token}})).status, 200);
}

TEST(ServerTokensTest, AnUploadWithOneAccountsTokenReachesThatAccountOnly) {
    enginetest::StandInGameServer server;
    const std::string alice = server.SignUp("alice", "alice-secret");
    const std::string bob = server.SignUp("bob", "bob-secret");
    // Bob uploads first and alice second, so if both reached one account, bob's text would be
    // overwritten and the check below would fail.
    ASSERT_EQ(Code(server.Post("/update/PVPData", Body({{"token", bob}, {"PVPData", "bob's"}}))), 1000);
    ASSERT_EQ(Code(server.Post("/update/PVPData", Body({{"token", alice}, {"PVPData", "alice's"}}))), 1000);
    const auto login = server.Post("/user/login", servertest::LoginBody("bob", "bob-secret"));
    EXPECT_EQ(login.json["user_info_game"]["PVPData"], "bob's");
}

}  // namespace
