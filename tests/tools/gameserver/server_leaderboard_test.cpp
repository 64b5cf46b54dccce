/*
 * Checks the order of the leaderboard, its paging and the choice of a PVP opponent. Small helpers
 * post a score, fetch a page, read a rank or ask for an opponent, so that each test can state
 * scores and expected places directly. Ranks are checked both in the page rows and through the
 * rank path, which have to agree.
 */
#include <gtest/gtest.h>

#include <map>

#include "tests/tools/gameserver/ServerTestSupport.h"

namespace {

using servertest::Body;
using servertest::Code;
using servertest::Json;

// The ASSERT leaves only this helper, not the calling test, which goes on with its next line after
// the failure is recorded.
void PostScore(const enginetest::StandInGameServer& server, const std::string& token, int score) {
    const auto reply = server.Post("/score/add", Body({{"token", token}, {"score", score}}));
    ASSERT_EQ(Code(reply), 1000) << reply.body;
}

// EXPECT is used here because a gtest ASSERT cannot stand in a function that returns a value.
Json Page(const enginetest::StandInGameServer& server, int page) {
    const auto reply = server.Post("/score/top", Body({{"page", page}}));
    EXPECT_EQ(reply.status, 200) << reply.body;
    return reply.json["list_score"];
}

std::vector<std::string> Names(const Json& rows) {
    std::vector<std::string> names;
    for (const auto& row : rows) names.push_back(row["username"]);
    return names;
}

// Gives -1 when the reply has no rank, which matches no expected place.
int64_t Rank(const enginetest::StandInGameServer& server, const std::string& token) {
    return server.Post("/user/getRank", Body({{"token", token}})).json.value("rank", int64_t{-1});
}

TEST(ServerLeaderboardTest, PagesOfTenFromPageZeroCarryRanksAcrossPages) {
    enginetest::StandInGameServer server;
    // 23 accounts whose scores, 0 to 220, are posted out of order.
    for (int i = 0; i < 23; ++i) {
        const std::string name = "player" + std::to_string(i);
        // 7 and 23 share no factor, so i * 7 % 23 takes each value from 0 to 22 once and no two
        // scores tie: player 1 posts 70, player 4 posts 50.
        PostScore(server, server.SignUp(name, "secret-" + name, i, 30 + i), (i * 7 % 23) * 10);
    }
    const Json first = Page(server, 0);
    const Json second = Page(server, 1);
    const Json third = Page(server, 2);
    ASSERT_EQ(first.size(), 10u);
    ASSERT_EQ(second.size(), 10u);
    ASSERT_EQ(third.size(), 3u);
    // A page past the last row is an empty list with status 200, not an error.
    EXPECT_TRUE(Page(server, 3).empty());
    EXPECT_TRUE(Page(server, 9).empty());
    // Runs on across the three pages: rank 1 has 220 points, rank 11 opens the second page with
    // 120, rank 23 ends the third with 0.
    int rank = 0;
    for (const Json* page : {&first, &second, &third}) {
        for (const auto& row : *page) {
            ++rank;
            EXPECT_EQ(row["rank"], rank);
            EXPECT_EQ(row["score"], (23 - rank) * 10);
        }
    }
    // A row as the leaderboard reads it: score 120 was posted by player 5 (5 * 7 % 23 = 12).
    const Json& row = second[0];
    std::vector<std::string> members;
    for (const auto& [key, value] : row.items()) members.push_back(key);
    // The comparison includes the order of the members, so Json has to keep them as they arrived
    // rather than sort them.
    EXPECT_EQ(members, (std::vector<std::string>{"score", "id", "name", "location", "username", "avatar", "rank"}));
    EXPECT_EQ(row["rank"], 11);
    EXPECT_EQ(row["score"], 120);
    EXPECT_EQ(row["username"], "player5");
    EXPECT_EQ(row["name"], "player5");
    EXPECT_EQ(row["location"], 5);
    EXPECT_EQ(row["avatar"], 35);
    EXPECT_TRUE(row["id"].is_string());
}

TEST(ServerLeaderboardTest, EqualScoresRankByTheEarlierPostAndARepostGoesBehind) {
    enginetest::StandInGameServer server;
    std::map<std::string, std::string> tokens;
    for (const char* name : {"idle", "ann", "ben", "cat", "dan"}) tokens[name] = server.SignUp(name, "secret");
    PostScore(server, tokens["ann"], 50);
    PostScore(server, tokens["ben"], 70);
    PostScore(server, tokens["cat"], 50);
    PostScore(server, tokens["dan"], 70);
    // idle never posted: 0 points, behind everyone who scored.
    EXPECT_EQ(Names(Page(server, 0)), (std::vector<std::string>{"ben", "dan", "ann", "cat", "idle"}));
    EXPECT_EQ(Rank(server, tokens["ann"]), 3);
    EXPECT_EQ(Rank(server, tokens["cat"]), 4);

    // Posting the same 50 again counts as a new post, so ann falls behind cat. The -5 replaces
    // dan's 70 although it is lower, and puts dan below idle's 0.
    PostScore(server, tokens["ann"], 50);
    PostScore(server, tokens["dan"], -5);
    EXPECT_EQ(Names(Page(server, 0)), (std::vector<std::string>{"ben", "cat", "ann", "idle", "dan"}));
    const std::vector<std::pair<std::string, int64_t>> ranks = {
        {"ben", 1}, {"cat", 2}, {"ann", 3}, {"idle", 4}, {"dan", 5}};
    for (const auto& [name, rank] : ranks) EXPECT_EQ(Rank(server, tokens[name]), rank) << name;
}

// Comes back as a null Json when the reply has no user_info.
Json Opponent(const enginetest::StandInGameServer& server, const std::string& token) {
    const auto reply = server.Post("/user/getPvpData", Body({{"token", token}}));
    EXPECT_EQ(reply.status, 200) << reply.body;
    return reply.json.value("user_info", Json());
}

TEST(ServerLeaderboardTest, ThePvpOpponentIsTheOtherAccountNearestInScore) {
    enginetest::StandInGameServer server;
    const std::string asker = server.SignUp("asker", "secret");
    // Alone on the server: no opponent, an answer the game reads as a failure.
    const auto alone = server.Post("/user/getPvpData", Body({{"token", asker}}));
    EXPECT_EQ(alone.status, 200);
    EXPECT_EQ(Code(alone), 1006);
    EXPECT_FALSE(alone.json.contains("user_info"));

    const std::string twin = server.SignUp("twin", "secret", 44, 8);
    EXPECT_EQ(Opponent(server, asker)["username"], "twin");  // the same score, and still not the asker
    EXPECT_EQ(Opponent(server, twin)["username"], "asker");

    const std::string low = server.SignUp("low", "secret");
    const std::string high = server.SignUp("high", "secret");
    PostScore(server, asker, 100);
    PostScore(server, twin, 300);
    PostScore(server, low, 90);
    PostScore(server, high, 112);
    // Seen from 100, low is 10 away, high 12 and twin 200.
    const Json nearest = Opponent(server, asker);
    EXPECT_EQ(nearest["username"], "low");
    EXPECT_EQ(nearest["score"], 90);
    // Ten below and ten above: the higher-placed one.
    PostScore(server, high, 110);
    EXPECT_EQ(Opponent(server, asker)["username"], "high");
    // Seen from 300, high at 110 is 190 away, asker at 100 is 200 and low at 90 is 210.
    const Json far = Opponent(server, twin);
    EXPECT_EQ(far["username"], "high");
    std::vector<std::string> members;
    // Kept in a variable because items() only refers to its Json; a temporary inside the loop
    // header could be gone before the loop body runs.
    const Json lowsOpponent = Opponent(server, low);
    for (const auto& [key, value] : lowsOpponent.items()) members.push_back(key);
    EXPECT_EQ(members, (std::vector<std::string>{"username", "location", "score", "avatar"}));
}

TEST(ServerLeaderboardTest, ThePvpOpponentCarriesItsCountryAvatarAndScore) {
    enginetest::StandInGameServer server;
    const std::string asker = server.SignUp("asker", "secret");
    const std::string other = server.SignUp("other", "secret", 186, 23);
    // The lowest 32-bit value, written as a subtraction because 2147483648 alone does not fit an
    // int.
    PostScore(server, other, -2147483647 - 1);
    const Json opponent = Opponent(server, asker);
    EXPECT_EQ(opponent["location"], 186);
    EXPECT_EQ(opponent["avatar"], 23);
    EXPECT_EQ(opponent["score"], int64_t{-2147483648});
}

}  // namespace
