/*
 * Checks what the server leaves on disk and in its log, and what a second server finds in the same
 * database file. Both tests run a first server inside a block, so that it is destroyed before the
 * folder is read or the file opened again. Secrets are gathered as they are created and then
 * searched for in each log line and in the stored bytes.
 */
#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"
#include "tests/tools/gameserver/ServerTestSupport.h"

namespace {

using servertest::Body;
using servertest::Code;

// Everything in the folder, the database's own companion files included.
std::string AllBytes(const enginetest::TempFolder& folder) {
    // Reads each file in the folder because a database may keep recent writes in files beside the
    // main one.
    std::string bytes;
    for (const auto& name : folder.Names()) bytes += folder.Read(name);
    return bytes;
}

TEST(ServerStorageTest, NeitherTheDatabaseNorTheLogHoldsAPasswordOrAToken) {
    enginetest::TempFolder folder;
    // Grows during the test: 0 and 1 are the passwords, 2 is the sign-up token, 3 and 4 are the
    // tokens of the two logins.
    std::vector<std::string> secrets = {"first-Password-7", "second-Password-8"};
    {
        enginetest::StandInGameServer server(std::nullopt, folder.File("accounts.db"));
        secrets.push_back(server.SignUp("alice", secrets[0]));
        secrets.push_back(servertest::Login(server, "alice", secrets[0]));
        ASSERT_EQ(Code(server.Post(
                      "/user/changepassword",
                      Body({{"token", secrets.back()}, {"password_old", secrets[0]}, {"password", secrets[1]}}))),
                  1000);
        secrets.push_back(servertest::Login(server, "alice", secrets[1]));
        // Refused requests are logged too: they must not echo what they carried.
        server.Post("/user/login", servertest::LoginBody("alice", secrets[0]));
        // The altered token still contains the whole real one, so a log line that echoed it would
        // be caught by the search.
        server.Post("/user/getRank", Body({{"token", secrets[2] + "x"}}));
        // The closing quote and brace are left out, so the body is broken JSON that carries the
        // current password.
        server.Post("/user/login", "{\"username\":\"alice\",\"password\":\"" + secrets[1]);
        server.Stop();
        const auto log = server.LogLines();
        // Without this an empty log would pass the loop below without checking anything.
        ASSERT_FALSE(log.empty());
        for (const auto& line : log) {
            for (const auto& secret : secrets) EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
    }
    const std::string stored = AllBytes(folder);
    // Shows that the search can find stored text; otherwise the missing secrets would prove
    // nothing.
    ASSERT_NE(stored.find("alice"), std::string::npos) << "the account is not in the folder";
    // The prefix of an Argon2id hash in its usual text form: the password is stored as a hash.
    EXPECT_NE(stored.find("$argon2id$"), std::string::npos);
    for (const auto& secret : secrets) EXPECT_EQ(stored.find(secret), std::string::npos) << secret;
}

TEST(ServerStorageTest, AccountsRecordsAndScoresOutliveARestartOnTheSameFile) {
    enginetest::TempFolder folder;
    std::string token;
    {
        enginetest::StandInGameServer server(std::nullopt, folder.File("accounts.db"));
        token = server.SignUp("alice", "alice-secret", 9, 14);
        server.Post("/update/StoryData", Body({{"token", token}, {"StoryData", "{\"kept\":true}"}}));
        server.Post("/score/add", Body({{"token", token}, {"score", 321}}));
    }
    enginetest::StandInGameServer server(std::nullopt, folder.File("accounts.db"));
    EXPECT_EQ(Code(server.Post("/user/getRank", Body({{"token", token}}))), 1000) << "the token did not outlive";
    const auto login = server.Post("/user/login", servertest::LoginBody("alice", "alice-secret"));
    EXPECT_EQ(login.json["user_info_game"]["StoryData"], "{\"kept\":true}");
    EXPECT_EQ(login.json["user"]["avatar"], 14);
    EXPECT_EQ(server.Post("/score/top", Body({{"page", 0}})).json["list_score"][0]["score"], 321);
    // An in-memory server starts empty.
    enginetest::StandInGameServer fresh;
    // The same token is sent to both servers: the one on the file knows it, the one without a file
    // does not.
    EXPECT_EQ(server.Post("/user/getRank", Body({{"token", token}})).status, 200);
    EXPECT_EQ(fresh.Post("/user/getRank", Body({{"token", token}})).status, 401);
}

}  // namespace
