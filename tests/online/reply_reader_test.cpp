/*
 * Feeds prepared HTTP replies to the endpoints and checks what the client makes of them: a typed
 * reply, or a failure whose text names the cause. A loopback server is given a status and a body
 * for a path, the matching request is sent, and the outcome is flattened into one line of text by
 * a Describe overload chosen from the reply's type. One table can thus compare replies of unlike
 * shape as plain strings. The reply must be set and the client pointed at a port before the
 * request goes out.
 */
#include <sstream>

#include "tests/online/ServerFixture.h"

namespace onlinetest {
namespace {

using namespace ServerEndpoints;

// An absent or null text becomes "-", so a case can tell it from an empty string, which prints as
// nothing.
std::string Text(const std::optional<std::string>& text) { return text ? *text : "-"; }

// A refused log-in returns before the user is touched, since {"success":false} carries none. The
// seven cloud texts are printed in a fixed order, story first and custom last, on which the
// expected "[s c m u p i x]" relies.
std::string Describe(const LoginReply& reply) {
    if (!reply.success) return "refused";
    const auto& u = reply.user;
    const auto& c = reply.user_info_game;
    return "success " + u.username + " " + std::to_string(u.location) + " " + std::to_string(u.avatar) + " " + u.token +
           " [" + Text(c.StoryData) + " " + Text(c.CollectionData) + " " + Text(c.MissionStory) + " " +
           Text(c.UserEmpty) + " " + Text(c.PVPData) + " " + Text(c.IapData) + " " + Text(c.CustomData) + "]";
}
// The code is printed for a refusal alone: a successful reply need not hold one, as the first
// /user/create case shows.
std::string Describe(const CreateReply& reply) {
    if (!reply.success) return "code " + std::to_string(reply.code);
    const auto& u = reply.user;
    return "success " + u.username + " " + std::to_string(u.location) + " " + std::to_string(u.avatar) + " " + u.token;
}
std::string Describe(const CodeReply& reply) { return "code " + std::to_string(reply.code); }
std::string Describe(const RankReply& reply) { return "rank " + std::to_string(reply.rank); }
// The columns are rank, username, score, avatar, location, id and name, not the order of the JSON
// fields: the sample row reads "1 ace 50 9 4 u1 A". An empty list leaves the bare word "rows",
// which is a success and not a failure.
std::string Describe(const TopScoreReply& reply) {
    std::ostringstream out;
    out << "rows";
    for (const auto& row : reply.list_score) {
        out << " | " << row.rank << " " << Text(row.username) << " " << row.score << " " << row.avatar << " "
            << row.location << " " << Text(row.id) << " " << Text(row.name);
    }
    return out.str();
}
std::string Describe(const PvpDataReply& reply) {
    const auto& u = reply.user_info;
    return u.username + " " + std::to_string(u.location) + " " + std::to_string(u.score) + " " +
           std::to_string(u.avatar);
}
// There is nothing to read in this reply, so "ok" says that the request succeeded and no more.
std::string Describe(const NoReply&) { return "ok"; }

class ReplyReaderTest : public ServerTest {
protected:
    // The token is stored before any test body runs, because rank, score and update requests are
    // not sent without one.
    ReplyReaderTest() { StoreToken("tok-1"); }

    // The reply type, deduced from the endpoint, picks the Describe overload at compile time, so
    // an endpoint with a new reply type needs an overload above. The "fail: " prefix keeps an
    // error apart from a described reply.
    template <class Payload, class Reply>
    std::string Outcome(const ServerEndpoint<Payload, Reply>& endpoint, Payload payload) {
        const auto result = Exchange(endpoint, std::move(payload));
        return result ? Describe(result.value()) : "fail: " + result.error();
    }

    // Turns a path from the table into a typed request. The payloads are fillers, as the prepared
    // reply decides the outcome. A path without a sender adds a failure of its own, so a misspelt
    // case cannot go unnoticed; the empty string returned afterwards matches none of the expected
    // texts.
    std::string SendAndDescribe(const std::string& path) {
        if (path == "/user/login") return Outcome(kLogin, UserLogin{"Ace", "secret1"});
        if (path == "/user/create") return Outcome(kCreate, UserCreate::ForSignUp("Ace", "secret1", "a@b.co", 3, 7));
        if (path == "/user/sendemailforgout") return Outcome(kForgotPassword, ForgotPass{"a@b.co"});
        if (path == "/user/changepassword") return Outcome(kChangePassword, ChangePass{{}, "secret1", "secret2"});
        if (path == "/user/getRank") return Outcome(kRank, GetRank{});
        if (path == "/user/getPvpData") return Outcome(kPvpData, GetRank{});
        if (path == "/score/top") return Outcome(kTopScore, Page{0});
        if (path == "/score/add") return Outcome(kAddScore, PushScore{{}, 10});
        if (path == "/update/StoryData") return Outcome(kUpdateStoryData, UpdateStoryData{{}, "{}"});
        ADD_FAILURE() << "no sender for " << path;
        return {};
    }
};

// No HTTP status is 0, so the value cannot clash with a real one in the table.
constexpr int kNoConnection = 0;

TEST_F(ReplyReaderTest, EachReplyReadsOrFailsAsItShould) {
    struct Case {
        const char* path;
        int status;  // kNoConnection: nobody listens
        std::string body;
        std::string expected;  // a trailing '*' matches any end
    };
    // This piece and the cloud piece are members without the outer braces, so a case can join
    // them, leave one out or put a damaged one in its place.
    const std::string user = R"("user":{"username":"Ace","location":3,"avatar":7,"token":"tok-A"})";
    const std::string cloud =
        R"("user_info_game":{"StoryData":"s","CollectionData":"c","MissionStory":"m","UserEmpty":"u",)"
        R"("PVPData":"p","IapData":"i","CustomData":"x"})";
    const std::string row = R"({"score":50,"id":"u1","name":"A","location":4,"username":"ace","avatar":9,"rank":1})";
    // The expected text gives the full path to the offending field, down to the array index: a
    // second row without a rank is 'list_score[1].rank'. Missing, wrongly typed and empty are told
    // apart, and numbers in quotes are not converted. A rank of 3000000000 is valid JSON but above
    // the 32-bit limit 2147483647, so it counts as not integer, while a PVP score of 5000000000 is
    // read in full. An unknown field such as "extra" is ignored.
    const Case cases[] = {
        {"/user/login", 200, "{\"success\":true," + user + "," + cloud + "}", "success Ace 3 7 tok-A [s c m u p i x]"},
        // An account without a cloud copy of some records: absent or null texts.
        {"/user/login", 200, "{\"success\":true," + user + R"(,"user_info_game":{"StoryData":"s","UserEmpty":null}})",
         "success Ace 3 7 tok-A [s - - - - - -]"},
        {"/user/login", 200, R"({"success":false})", "refused"},
        {"/user/login", 200, R"({"user":{}})", "fail: field 'success' is missing"},
        {"/user/login", 200, R"({"success":"true"})", "fail: field 'success' is not boolean"},
        {"/user/login", 200, "{\"success\":true," + cloud + "}", "fail: field 'user' is missing"},
        {"/user/login", 200, R"({"success":true,"user":{"username":"Ace","location":3,"avatar":7},)" + cloud + "}",
         "fail: field 'user.token' is missing"},
        {"/user/login", 200,
         R"({"success":true,"user":{"username":"Ace","location":"3","avatar":7,"token":"t"},)" + cloud + "}",
         "fail: field 'user.location' is not integer"},
        {"/user/login", 200,
         R"({"success":true,"user":{"username":"Ace","location":3,"avatar":7,"token":""},)" + cloud + "}",
         "fail: field 'user.token' is empty"},
        {"/user/login", 200, "{\"success\":true," + user + "}", "fail: field 'user_info_game' is missing"},
        {"/user/login", 200, "{\"success\":true," + user + R"(,"user_info_game":{"StoryData":5}})",
         "fail: field 'user_info_game.StoryData' is not string or null"},
        {"/user/login", 200, "<html>busy</html>", "fail: the reply is not JSON*"},
        {"/user/login", 200, "", "fail: the reply is not JSON: empty JSON text"},
        {"/user/login", 200, "[1,2]", "fail: the reply is not a JSON object"},
        // A failed request is a failure whatever its body says.
        {"/user/login", 500, "{\"success\":true," + user + "," + cloud + "}", "fail: HTTP 500"},
        {"/user/login", kNoConnection, "", "fail: *"},

        {"/user/create", 200, "{\"success\":true," + user + "}", "success Ace 3 7 tok-A"},
        {"/user/create", 200, R"({"success":false,"code":1004})", "code 1004"},
        {"/user/create", 200, R"({"success":false})", "fail: field 'code' is missing"},
        {"/user/create", 200, R"({"success":false,"code":"1004"})", "fail: field 'code' is not integer"},
        {"/user/create", 200, R"({"success":true,"code":0})", "fail: field 'user' is missing"},
        {"/user/create", 404, "", "fail: HTTP 404"},
        {"/user/create", kNoConnection, "", "fail: *"},

        {"/user/sendemailforgout", 200, R"({"code":1004})", "code 1004"},
        {"/user/sendemailforgout", 200, R"({"code":200,"extra":"x"})", "code 200"},
        {"/user/sendemailforgout", 200, R"({})", "fail: field 'code' is missing"},
        {"/user/sendemailforgout", 200, R"({"code":null})", "fail: field 'code' is not integer"},
        {"/user/sendemailforgout", 200, "sent", "fail: the reply is not JSON*"},
        {"/user/sendemailforgout", kNoConnection, "", "fail: *"},

        {"/user/changepassword", 200, R"({"code":1005})", "code 1005"},
        {"/user/changepassword", 200, R"({"code":1.5})", "fail: field 'code' is not integer"},
        {"/user/changepassword", 503, R"({"code":1})", "fail: HTTP 503"},
        {"/user/changepassword", kNoConnection, "", "fail: *"},

        {"/user/getRank", 200, R"({"rank":2})", "rank 2"},
        {"/user/getRank", 200, R"({"rank":"2"})", "fail: field 'rank' is not integer"},
        {"/user/getRank", 200, R"({"rank":3000000000})", "fail: field 'rank' is not integer"},
        {"/user/getRank", 200, R"({"code":2})", "fail: field 'rank' is missing"},
        {"/user/getRank", kNoConnection, "", "fail: *"},

        {"/score/top", 200,
         R"({"list_score":[)" + row +
             R"(,{"score":40,"id":null,"name":null,"location":0,"username":null,"avatar":2,"rank":2}]})",
         "rows | 1 ace 50 9 4 u1 A | 2 - 40 2 0 - -"},
        {"/score/top", 200, R"({"list_score":[]})", "rows"},
        {"/score/top", 200, R"({"list_score":{}})", "fail: field 'list_score' is not an array"},
        {"/score/top", 200, R"({"list_score":[)" + row + R"(,{"score":40,"location":0,"avatar":2}]})",
         "fail: field 'list_score[1].rank' is missing"},
        {"/score/top", 200, R"({"list_score":[{"score":"50","location":4,"avatar":9,"rank":1}]})",
         "fail: field 'list_score[0].score' is not integer"},
        {"/score/top", 200, R"({"list_score":[7]})", "fail: field 'list_score[0]' is not an object"},
        {"/score/top", 200, R"({"rows":[]})", "fail: field 'list_score' is missing"},
        {"/score/top", kNoConnection, "", "fail: *"},

        // Points are 64-bit.
        {"/user/getPvpData", 200, R"({"user_info":{"username":"Bo","location":12,"score":5000000000,"avatar":4}})",
         "Bo 12 5000000000 4"},
        {"/user/getPvpData", 200, R"({"user_info":{"username":"Bo","location":12,"score":1.5,"avatar":4}})",
         "fail: field 'user_info.score' is not integer"},
        {"/user/getPvpData", 200, R"({"user_info":{"location":12,"score":1,"avatar":4}})",
         "fail: field 'user_info.username' is missing"},
        {"/user/getPvpData", 200, R"({"user":{}})", "fail: field 'user_info' is missing"},
        {"/user/getPvpData", 502, "", "fail: HTTP 502"},
        {"/user/getPvpData", kNoConnection, "", "fail: *"},

        // Only the request's outcome matters: the body is never read.
        {"/score/add", 200, "whatever", "ok"},
        {"/score/add", 500, "{}", "fail: HTTP 500"},
        {"/score/add", kNoConnection, "", "fail: *"},
        {"/update/StoryData", 200, "", "ok"},
        {"/update/StoryData", 403, "", "fail: HTTP 403"},
        {"/update/StoryData", kNoConnection, "", "fail: *"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + std::to_string(c.status) + " " + c.body);
        // With kNoConnection this reply is set but not served, as the next line points the client
        // at a closed port.
        server.SetReply(c.path, c.status, c.body);
        PointAt("http://127.0.0.1", c.status == kNoConnection ? nettest::LoopbackServer::ClosedPort() : server.Port());
        const std::string outcome = SendAndDescribe(c.path);
        // back() needs a non-empty text, which each case has. For "fail: *" the first six
        // characters are compared; substr cuts a shorter outcome without throwing, so that one
        // just fails to match.
        if (c.expected.back() == '*') {
            const std::string start = c.expected.substr(0, c.expected.size() - 1);
            EXPECT_EQ(outcome.substr(0, start.size()), start) << outcome;
        } else {
            EXPECT_EQ(outcome, c.expected);
        }
    }
}

TEST_F(ReplyReaderTest, AnUnreadableReplyIsLoggedByPathAndReason) {
    enginetest::LogCapture log;
    server.SetReply("/user/getRank", 200, R"({"rank":"first"})");
    EXPECT_EQ(SendAndDescribe("/user/getRank"), "fail: field 'rank' is not integer");
    EXPECT_TRUE(
        log.Contains("error: game server: the reply to /user/getRank is unreadable: field 'rank' is not integer"))
        << log.All();
    // The log may name the field and the expected type, but must not repeat the value that was
    // received.
    EXPECT_FALSE(log.Contains("first")) << log.All();
}

}  // namespace
}  // namespace onlinetest
