/*
 * Calls the server's paths with valid and invalid bodies and checks the HTTP status, the reply's
 * code and the members the game reads. A table of cases covers the general outcomes, and each case
 * runs against a fresh server with two accounts. The later tests follow effects from one path to
 * another: a changed password at login, an uploaded avatar on the leaderboard and at the opponent
 * lookup.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/tools/gameserver/ServerTestSupport.h"

namespace {

using servertest::Body;
using servertest::Code;
using servertest::Json;

// Two accounts: alice (country 7, avatar 12) and bob (country 3, avatar 5).
struct Accounts {
    // Must stay the first member: the two below sign up on it while the struct is being
    // initialised, alice before bob. Each then holds that account's token.
    enginetest::StandInGameServer server;
    std::string alice = server.SignUp("alice", "alice-secret", 7, 12);
    std::string bob = server.SignUp("bob", "bob-secret", 3, 5);
};

struct PathCase {
    const char* name;
    const char* path;
    // A function rather than a finished body, because the tokens exist only once the accounts of
    // that case have been signed up.
    std::function<Json(const Accounts&)> body;
    int status;
    // 1000 stands for success and also decides which "success" flag the test expects.
    int code;
};

// Every path once answered and once refused, as the game reads the outcome: the HTTP
// status and the reply's "code" (1004 and 1005 are the game's own; the others the server's).
TEST(ServerPathsTest, EveryPathAnswersItsSuccessAndItsFailure) {
    const std::vector<PathCase> cases = {
        {"login", "/user/login",
         [](auto&) {
             return Json{{"username", "alice"}, {"password", "alice-secret"}};
         },
         200, 1000},
        {"login with another password", "/user/login",
         [](auto&) {
             // The password is a valid one, but of the other account.
             return Json{{"username", "alice"}, {"password", "bob-secret"}};
         },
         200, 1003},
        {"login of nobody", "/user/login",
         [](auto&) {
             // Answered with the same 1003 as a wrong password, so the reply does not tell whether
             // the name exists.
             return Json{{"username", "carol"}, {"password", "x"}};
         },
         200, 1003},
        {"sign-up", "/user/create",
         [](auto&) {
             return Json{{"name", "carol"},     {"password", "carol-secret"},
                         {"username", "carol"}, {"email", "c@example.com"},
                         {"location", 1},       {"avatar", 2}};
         },
         200, 1000},
        {"sign-up of a name in use", "/user/create",
         [](auto&) {
             // The email is a new one, so the name alone causes the refusal.
             return Json{{"name", "bob"}, {"password", "other"}, {"username", "bob"}, {"email", "b2@example.com"},
                         {"location", 1}, {"avatar", 2}};
         },
         200, 1004},
        {"reset of a registered address", "/user/sendemailforgout",
         [](auto&) {
             // Relies on SignUp having registered alice under this address.
             return Json{{"email", "alice@example.com"}};
         },
         200, 1000},
        {"reset of an unknown address", "/user/sendemailforgout",
         [](auto&) {
             return Json{{"email", "nobody@example.com"}};
         },
         200, 1004},
        {"password change", "/user/changepassword",
         [](auto& a) {
             // Changes bob's password, which no other case notices because each has its own
             // server.
             return Json{{"token", a.bob}, {"password_old", "bob-secret"}, {"password", "bob-new"}};
         },
         200, 1000},
        {"password change with a wrong current one", "/user/changepassword",
         [](auto& a) {
             // A valid token with a wrong current password gives 1005 under status 200, unlike a
             // bad token, which gives 401.
             return Json{{"token", a.alice}, {"password_old", "bob-secret"}, {"password", "x"}};
         },
         200, 1005},
        {"rank", "/user/getRank",
         [](auto& a) {
             return Json{{"token", a.alice}};
         },
         200, 1000},
        {"rank without a token", "/user/getRank",
         [](auto&) {
             return Json{{"token", ""}};
         },
         401, 1002},
        {"PVP data", "/user/getPvpData",
         [](auto& a) {
             return Json{{"token", a.alice}};
         },
         200, 1000},
        {"PVP data for an unknown token", "/user/getPvpData",
         [](auto&) {
             return Json{{"token", "0123abcd"}};
         },
         401, 1002},
        {"leaderboard page", "/score/top",
         [](auto&) {
             return Json{{"page", 0}};
         },
         200, 1000},
        {"leaderboard page below 0", "/score/top",
         [](auto&) {
             // An impossible page number counts as a malformed request: status 400 with 1001, not
             // an empty list.
             return Json{{"page", -1}};
         },
         400, 1001},
        {"score", "/score/add",
         [](auto& a) {
             return Json{{"token", a.alice}, {"score", 250}};
         },
         200, 1000},
        {"score without a token", "/score/add",
         [](auto&) {
             return Json{{"token", ""}, {"score", 250}};
         },
         401, 1002},
        {"avatar", "/update/avatar",
         [](auto& a) {
             // This path takes the avatar as text, although sign-up takes it as a number; the next
             // case sends the number and is refused.
             return Json{{"token", a.alice}, {"avatar", "31"}};
         },
         200, 1000},
        {"avatar as a number", "/update/avatar",
         [](auto& a) {
             return Json{{"token", a.alice}, {"avatar", 31}};
         },
         400, 1001},
        {"avatar for an unknown token", "/update/avatar",
         [](auto&) {
             return Json{{"token", "feed"}, {"avatar", "31"}};
         },
         401, 1002},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, so the order of the table does not matter.
        Accounts accounts;
        const auto reply = accounts.server.Post(c.path, Body(c.body(accounts)));
        EXPECT_EQ(reply.status, c.status) << reply.body;
        EXPECT_EQ(Code(reply), c.code) << reply.body;
        // The default is the opposite of the expected value, so a reply without "success" fails
        // either way: for 1000 the default is false and true is expected, for 1003 it is the
        // reverse.
        EXPECT_EQ(reply.json.value("success", !(c.code == 1000)), c.code == 1000) << reply.body;
    }
}

TEST(ServerPathsTest, EachRecordUploadTakesItsOwnFieldAndRefusesAnotherOrNoToken) {
    for (const char* record :
         {"StoryData", "CollectionData", "MissionStory", "UserEmpty", "PVPData", "IapData", "CustomData"}) {
        SCOPED_TRACE(record);
        Accounts accounts;
        const std::string path = std::string("/update/") + record;
        // The record's name serves twice, as the end of the path and as the field that carries the
        // text.
        const auto stored = accounts.server.Post(path, Body({{"token", accounts.alice}, {record, "{\"a\":1}"}}));
        EXPECT_EQ(stored.status, 200);
        EXPECT_EQ(Code(stored), 1000);
        // The field of another record is not this one's.
        const char* other = std::string(record) == "UserEmpty" ? "PVPData" : "UserEmpty";
        // The token is valid here, so the 400 can only come from the wrong field.
        const auto misnamed = accounts.server.Post(path, Body({{"token", accounts.alice}, {other, "{}"}}));
        EXPECT_EQ(misnamed.status, 400);
        EXPECT_EQ(Code(misnamed), 1001);
        // Here the field is right and the token is empty, so the 401 comes from the token.
        const auto anonymous = accounts.server.Post(path, Body({{"token", ""}, {record, "{}"}}));
        EXPECT_EQ(anonymous.status, 401);
        EXPECT_EQ(Code(anonymous), 1002);
    }
}

TEST(ServerPathsTest, LoginAnswersTheAccountANewTokenAndEveryRecordMember) {
    Accounts accounts;
    const auto reply = accounts.server.Post("/user/login", servertest::LoginBody("alice", "alice-secret"));
    ASSERT_EQ(reply.status, 200) << reply.body;
    const auto& user = reply.json["user"];
    EXPECT_EQ(user["username"], "alice");
    EXPECT_EQ(user["location"], 7);
    EXPECT_EQ(user["avatar"], 12);
    ASSERT_TRUE(user["token"].is_string());
    EXPECT_EQ(user["token"].get<std::string>().size(), 64u);
    // Login makes a token of its own instead of handing back the one from sign-up.
    EXPECT_NE(user["token"], accounts.alice);
    // A record never uploaded is there, as the empty text.
    const auto& game = reply.json["user_info_game"];
    // With exactly seven members, and the seven names checked below, there is no room for an
    // unexpected one.
    ASSERT_EQ(game.size(), 7u);
    for (const char* member :
         {"StoryData", "CollectionData", "MissionStory", "UserEmpty", "PVPData", "IapData", "CustomData"}) {
        // A missing member would give null, which differs from the empty text, so absence fails
        // too.
        EXPECT_EQ(game.value(member, Json()), "") << member;
    }
}

TEST(ServerPathsTest, SignUpAnswersTheAccountInTheOrderTheGameReadsIt) {
    enginetest::StandInGameServer server;
    const auto reply = server.Post("/user/create", Body({{"name", "dave"},
                                                         {"password", "dave-secret"},
                                                         {"username", "dave"},
                                                         {"email", "Dave@Example.com"},
                                                         {"location", 186},
                                                         {"avatar", 9}}));
    ASSERT_EQ(reply.status, 200) << reply.body;
    const auto& user = reply.json["user"];
    std::vector<std::string> members;
    for (const auto& [key, value] : user.items()) members.push_back(key);
    // Order counts in this comparison: the token comes first and the avatar last.
    EXPECT_EQ(members, (std::vector<std::string>{"token", "username", "location", "avatar"}));
    EXPECT_EQ(user["username"], "dave");
    EXPECT_EQ(user["location"], 186);
    EXPECT_EQ(user["avatar"], 9);
    // The address is kept in lower case, so a reset typed either way finds it.
    EXPECT_EQ(Code(server.Post("/user/sendemailforgout", Body({{"email", "dave@example.com"}}))), 1000);
}

TEST(ServerPathsTest, AChangedPasswordLogsInAndTheOldOneNoLonger) {
    Accounts accounts;
    const auto changed = accounts.server.Post(
        "/user/changepassword",
        Body({{"token", accounts.alice}, {"password_old", "alice-secret"}, {"password", "alice-renewed"}}));
    ASSERT_EQ(Code(changed), 1000) << changed.body;
    // Login gives an empty string when the server refuses, so empty means that the old password no
    // longer works.
    EXPECT_TRUE(servertest::Login(accounts.server, "alice", "alice-secret").empty());
    EXPECT_FALSE(servertest::Login(accounts.server, "alice", "alice-renewed").empty());
    // A wrong current password changes nothing.
    const auto refused = accounts.server.Post(
        "/user/changepassword",
        Body({{"token", accounts.alice}, {"password_old", "alice-secret"}, {"password", "third"}}));
    EXPECT_EQ(Code(refused), 1005);
    EXPECT_FALSE(servertest::Login(accounts.server, "alice", "alice-renewed").empty());
}

TEST(ServerPathsTest, TheAvatarUploadShowsOnTheLeaderboardAndToPvpOpponents) {
    Accounts accounts;
    // Sent as the text "41" and read back below as the number 41.
    ASSERT_EQ(Code(accounts.server.Post("/update/avatar", Body({{"token", accounts.alice}, {"avatar", "41"}}))), 1000);
    // With two accounts on the server, bob's only possible opponent is alice.
    const auto opponent = accounts.server.Post("/user/getPvpData", Body({{"token", accounts.bob}}));
    EXPECT_EQ(opponent.json["user_info"]["avatar"], 41);
    const auto page = accounts.server.Post("/score/top", Body({{"page", 0}}));
    ASSERT_EQ(page.json["list_score"].size(), 2u);
    // Neither account has posted, so both have 0 points, and alice, who signed up first, stands
    // first.
    EXPECT_EQ(page.json["list_score"][0]["username"], "alice");
    EXPECT_EQ(page.json["list_score"][0]["avatar"], 41);
}

}  // namespace
