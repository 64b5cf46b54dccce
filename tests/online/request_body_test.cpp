/*
 * Sends requests to a loopback server and compares the body that arrives with the expected text.
 * The stored token is put into the payload at sending, so the tests store one first and leave the
 * payload's own token empty or stale. A game record travels as a JSON string inside the JSON body,
 * and one test follows such a text up in an update and back through a log-in reply. The last test
 * checks on its own, without a server, how points are cut to a 32-bit score.
 */
#include <functional>

#include "tests/online/ServerFixture.h"

namespace onlinetest {
namespace {

using namespace ServerEndpoints;

// A stored record holding a quote, a backslash and a non-ASCII letter, and that text as it
// must travel: one JSON string inside the body.
const std::string kRecord = R"({"n":"Ngọc \"A\\K","g":200.0})";
const std::string kRecordInBody = R"("{\"n\":\"Ngọc \\\"A\\\\K\",\"g\":200.0}")";

class RequestBodyTest : public ServerTest {};

// Comparing text and not parsed JSON also fixes the order of the fields and the absence of spaces.
TEST_F(RequestBodyTest, EveryPathGetsItsBodyByteForByte) {
    StoreToken("tok-1");
    struct Case {
        std::string path;
        std::function<void()> send;
        std::string body;
    };
    const Case cases[] = {
        {"/user/login",
         [&] {
             Exchange(kLogin, UserLogin{"Ace", "pa\"ss"});
         },
         R"({"username":"Ace","password":"pa\"ss"})"},
        // The name twice, the e-mail lowered.
        {"/user/create",
         [&] { Exchange(kCreate, UserCreate::ForSignUp("Ace", "secret1", "Ace.Mail@Example.COM", 186, 7)); },
         R"({"name":"Ace","password":"secret1","username":"Ace","email":"ace.mail@example.com","location":186,"avatar":7})"},
        // Trimmed, as it was checked, and lowered.
        {"/user/sendemailforgout", [&] { Exchange(kForgotPassword, ForgotPass{"  Ace@Example.com \t"}); },
         R"({"email":"ace@example.com"})"},
        // The stored token replaces whatever the caller left in the payload.
        {"/user/changepassword",
         [&] {
             Exchange(kChangePassword, ChangePass{"stale", "old-pass", "new-pass"});
         },
         R"({"token":"tok-1","password_old":"old-pass","password":"new-pass"})"},
        {"/user/getRank", [&] { Exchange(kRank, GetRank{}); }, R"({"token":"tok-1"})"},
        {"/user/getPvpData", [&] { Exchange(kPvpData, GetRank{}); }, R"({"token":"tok-1"})"},
        {"/score/top", [&] { Exchange(kTopScore, Page{9}); }, R"({"page":9})"},
        // Points above the largest 32-bit number travel as their low 32 bits, signed.
        {"/score/add",
         [&] {
             // 2147483653 - 4294967296 = -2147483643: bit 31 is set, so the low half reads as
             // negative.
             Exchange(kAddScore, PushScore{{}, PushScore::ScoreOf(2'147'483'653LL)});
         },
         R"({"token":"tok-1","score":-2147483643})"},
        {"/score/add",
         [&] {
             // 4294967303 is 4294967296 + 7, so the low 32 bits hold 7 and bit 31 is clear.
             Exchange(kAddScore, PushScore{{}, PushScore::ScoreOf(4'294'967'303LL)});
         },
         R"({"token":"tok-1","score":7})"},
        {"/update/StoryData",
         [&] {
             Exchange(kUpdateStoryData, UpdateStoryData{{}, kRecord});
         },
         R"({"token":"tok-1","StoryData":)" + kRecordInBody + "}"},
        {"/update/CollectionData",
         [&] {
             Exchange(kUpdateCollectionData, UpdateCollectionData{{}, kRecord});
         },
         R"({"token":"tok-1","CollectionData":)" + kRecordInBody + "}"},
        {"/update/MissionStory",
         [&] {
             Exchange(kUpdateMissionStory, UpdateMissionStory{{}, kRecord});
         },
         R"({"token":"tok-1","MissionStory":)" + kRecordInBody + "}"},
        {"/update/UserEmpty",
         [&] {
             Exchange(kUpdateUserEmpty, UpdateUserEmpty{{}, kRecord});
         },
         R"({"token":"tok-1","UserEmpty":)" + kRecordInBody + "}"},
        {"/update/PVPData",
         [&] {
             Exchange(kUpdatePVPData, UpdatePVPData{{}, kRecord});
         },
         R"({"token":"tok-1","PVPData":)" + kRecordInBody + "}"},
        {"/update/IapData",
         [&] {
             Exchange(kUpdateIapData, UpdateIapData{{}, kRecord});
         },
         R"({"token":"tok-1","IapData":)" + kRecordInBody + "}"},
        {"/update/CustomData",
         [&] {
             Exchange(kUpdateCustomData, UpdateCustomData{{}, kRecord});
         },
         R"({"token":"tok-1","CustomData":)" + kRecordInBody + "}"},
        // The index as decimal text, not as a number.
        {"/update/avatar", [&] { Exchange(kUpdateAvatar, UpdateAvatar::ForIndex(12)); },
         R"({"token":"tok-1","avatar":"12"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // The server keeps the requests of earlier cases, so the count must grow by exactly one;
        // this makes back() the request of this case.
        const size_t before = server.ReceivedCount();
        c.send();
        const auto received = server.Received();
        ASSERT_EQ(received.size(), before + 1);
        EXPECT_EQ(received.back().method, "POST");
        EXPECT_EQ(received.back().path, c.path);
        EXPECT_EQ(received.back().body, c.body);
        const auto type = received.back().headers.find("Content-Type");
        ASSERT_NE(type, received.back().headers.end());
        EXPECT_EQ(type->second, "application/json");
    }
}

TEST_F(RequestBodyTest, TheTokenIsReadWhenTheRequestGoesOut) {
    StoreToken("tok-old");
    GetRank payload;
    StoreToken("tok-new");
    // The payload was built while "tok-old" was stored, yet the body must hold the token stored at
    // this moment.
    Exchange(kRank, payload);
    ASSERT_EQ(server.ReceivedCount(), 1u);
    EXPECT_EQ(server.Received()[0].body, R"({"token":"tok-new"})");
}

// The cloud copy read back from a log-in reply is the very text that was uploaded.
TEST_F(RequestBodyTest, ARecordTextComesBackFromTheLoginReplyAsItWasSent) {
    StoreToken("tok-1");
    Exchange(kUpdateStoryData, UpdateStoryData{{}, kRecord});
    const std::string sentBody = server.Received().at(0).body;
    // The 12 skips the key StoryData with its two quotes and the colon. The length is that of the
    // escaped text in bytes, outer quotes included, so the piece can go into the reply below as a
    // finished JSON string.
    const std::string uploaded = sentBody.substr(sentBody.find(R"("StoryData":)") + 12, kRecordInBody.size());
    server.SetReply("/user/login", 200,
                    R"({"success":true,"user":{"username":"Ace","location":3,"avatar":7,"token":"tok-2"},)"
                    R"("user_info_game":{"StoryData":)" +
                        uploaded + "}}");
    const auto login = Exchange(kLogin, UserLogin{"Ace", "secret1"});
    ASSERT_TRUE(login) << login.error();
    EXPECT_EQ(login.value().user_info_game.StoryData, kRecord);
}

TEST(PushScoreTest, TheScoreIsTheLowThirtyTwoBitsOfThePointsReadSigned) {
    // 2147483648 sets just bit 31 and reads as -2147483648, spelt as a subtraction because
    // 2147483648 does not fit an int literal. 4294967297 is 4294967296 + 1 and leaves 1. Values
    // within the 32-bit range, -3 among them, pass unchanged.
    const std::pair<int64_t, int32_t> cases[] = {
        {5, 5}, {2'147'483'647LL, 2'147'483'647}, {2'147'483'648LL, -2'147'483'647 - 1}, {4'294'967'297LL, 1}, {-3, -3},
    };
    for (const auto& [points, score] : cases) EXPECT_EQ(PushScore::ScoreOf(points), score) << points;
}

}  // namespace
}  // namespace onlinetest
