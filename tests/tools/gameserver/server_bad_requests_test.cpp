/*
 * Sends a table of malformed or misdirected requests to one running server and checks that each is
 * refused with the expected HTTP status and JSON code. The table is built around the token of a
 * real account, so a case fails for the field it names and not for want of a login. The cases
 * share one server and one client, so a request that brought the server down would show in the
 * cases after it. A final login and rank query check that the account still works.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include "tests/tools/gameserver/ServerTestSupport.h"

namespace {

using servertest::Body;
using servertest::Code;
using servertest::Json;

// One request and the refusal it must get: status is the HTTP status, code the number inside the
// JSON reply. The name only labels failures.
struct BadCase {
    const char* name;
    const char* method;
    std::string path;
    std::string body;
    int status;
    int code;
};

// Opens and closes the given number of arrays: Nested(2) is "[[]]". At a depth of 100000 the text
// is well-formed JSON, so the refusal is about depth and not syntax.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Codes go with statuses: 1001 with 400, 1008 with 413, and 1007 with both 404 and 405. Several
// values sit just past an edge: 2147483648 is one above the largest 32-bit signed integer and
// -2147483649 one below the smallest. 1e400 overflows a double and 99999999999999999999 does not
// fit in 64 bits, so both are written as raw text instead of through Body. In the UTF-8 case the
// byte C3 opens a two-byte sequence that 28 cannot complete.
std::vector<BadCase> Cases(const std::string& token) {
    const std::string tooLong(65, 'n');
    // This is 1048577 bytes, one more than 1 MiB. Blanks are not a JSON document either, so
    // expecting 413 instead of 400 also checks that size is judged before content.
    const std::string huge((1 << 20) + 1, ' ');
    return {
        {"no body", "POST", "/user/login", "", 400, 1001},
        {"a body that is not JSON", "POST", "/user/login", "{\"username\":", 400, 1001},
        {"JSON that is no object", "POST", "/user/login", "[\"alice\",\"secret\"]", 400, 1001},
        {"a bare string", "POST", "/score/top", "\"page\"", 400, 1001},
        {"null", "POST", "/score/top", "null", 400, 1001},
        {"a form", "POST", "/score/top", "page=0", 400, 1001},
        {"nested past any reader's depth", "POST", "/score/top", Nested(100000), 400, 1001},
        {"invalid UTF-8", "POST", "/user/login", "{\"username\":\"\xC3\x28\",\"password\":\"x\"}", 400, 1001},
        {"a missing field", "POST", "/user/login", Body({{"username", "alice"}}), 400, 1001},
        {"a number for a string", "POST", "/user/login", Body({{"username", "alice"}, {"password", 1234}}), 400, 1001},
        {"a string for a number", "POST", "/score/top", Body({{"page", "0"}}), 400, 1001},
        {"a fraction for a number", "POST", "/score/top", Body({{"page", 1.5}}), 400, 1001},
        {"a page past the last one read", "POST", "/score/top", Body({{"page", 1'000'001}}), 400, 1001},
        {"a number too large for any integer", "POST", "/score/top", "{\"page\":1e400}", 400, 1001},
        {"a number above 64 bits", "POST", "/score/top", "{\"page\":99999999999999999999}", 400, 1001},
        {"true for a number", "POST", "/score/top", Body({{"page", true}}), 400, 1001},
        {"a score beyond 32 bits", "POST", "/score/add", Body({{"token", token}, {"score", 2147483648LL}}), 400, 1001},
        {"a score below 32 bits", "POST", "/score/add", Body({{"token", token}, {"score", -2147483649LL}}), 400, 1001},
        {"a token that is a number", "POST", "/user/getRank", Body({{"token", 12345}}), 400, 1001},
        {"no token at all", "POST", "/user/getRank", Body(Json::object()), 400, 1001},
        {"a record that is an object", "POST", "/update/UserEmpty",
         Body({{"token", token}, {"UserEmpty", {{"golds", 1}}}}), 400, 1001},
        {"an avatar with a sign", "POST", "/update/avatar", Body({{"token", token}, {"avatar", "-1"}}), 400, 1001},
        {"an avatar with a space", "POST", "/update/avatar", Body({{"token", token}, {"avatar", " 4"}}), 400, 1001},
        {"an avatar with a fraction", "POST", "/update/avatar", Body({{"token", token}, {"avatar", "4.0"}}), 400, 1001},
        {"an empty avatar", "POST", "/update/avatar", Body({{"token", token}, {"avatar", ""}}), 400, 1001},
        {"an avatar beyond an int", "POST", "/update/avatar", Body({{"token", token}, {"avatar", "2147483648"}}), 400,
         1001},
        {"a negative country", "POST", "/user/create",
         Body({{"name", "n"}, {"password", "p"}, {"username", "n"}, {"email", "e"}, {"location", -1}, {"avatar", 0}}),
         400, 1001},
        {"a user name too long", "POST", "/user/create",
         Body({{"name", tooLong},
               {"password", "p"},
               {"username", tooLong},
               {"email", "e"},
               {"location", 0},
               {"avatar", 0}}),
         400, 1001},
        {"an empty user name", "POST", "/user/create",
         Body({{"name", ""}, {"password", "p"}, {"username", ""}, {"email", "e"}, {"location", 0}, {"avatar", 0}}), 400,
         1001},
        {"an empty password", "POST", "/user/create",
         Body({{"name", "n"}, {"password", ""}, {"username", "n"}, {"email", "e"}, {"location", 0}, {"avatar", 0}}),
         400, 1001},
        {"an empty new password", "POST", "/user/changepassword",
         Body({{"token", token}, {"password_old", "alice-secret"}, {"password", ""}}), 400, 1001},
        {"a body over the bound", "POST", "/update/UserEmpty", huge, 413, 1008},
        {"an unknown path", "POST", "/user/delete", Body({{"token", token}}), 404, 1007},
        {"an unknown record", "POST", "/update/QuestData", Body({{"token", token}, {"QuestData", "{}"}}), 404, 1007},
        {"the update prefix alone", "POST", "/update/", Body({{"token", token}}), 404, 1007},
        {"a path in another case", "POST", "/User/Login", servertest::LoginBody("alice", "alice-secret"), 404, 1007},
        {"GET", "GET", "/score/top", "", 405, 1007},
        {"PUT", "PUT", "/user/login", servertest::LoginBody("alice", "alice-secret"), 405, 1007},
        {"DELETE", "DELETE", "/user/login", "", 405, 1007},
    };
}

// GET and DELETE send no body, so a body in such a case would be ignored. A method other than the
// three tested here goes out as POST.
httplib::Result Send(httplib::Client& client, const BadCase& c) {
    const std::string method = c.method;
    if (method == "GET") return client.Get(c.path.c_str());
    if (method == "PUT") return client.Put(c.path.c_str(), c.body, "application/json");
    if (method == "DELETE") return client.Delete(c.path.c_str());
    return client.Post(c.path.c_str(), c.body, "application/json");
}

// Each bad request gets an error status and a JSON reply with its code; the server goes on
// serving, and the account it holds is unharmed.
TEST(ServerBadRequestsTest, EachBadRequestGetsAJsonErrorAndTheServerGoesOn) {
    enginetest::StandInGameServer server;
    // The account must exist before the table is built, since the token is copied into many of the
    // bodies.
    const std::string token = server.SignUp("alice", "alice-secret");
    httplib::Client client("127.0.0.1", server.port());
    for (const auto& c : Cases(token)) {
        SCOPED_TRACE(c.name);
        const auto result = Send(client, c);
        // No reply at all ends the test here, because the lines below read through the result.
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, c.status) << result->body;
        EXPECT_EQ(result->get_header_value("Content-Type"), "application/json");
        const auto reply = engine::Json::Parse(result->body);
        ASSERT_TRUE(reply) << result->body;
        // The defaults are chosen to fail: a reply without "success" reads as true, and one
        // without "code" reads as 0, which no case expects.
        EXPECT_EQ(reply.value().value("success", true), false);
        EXPECT_EQ(reply.value().value("code", 0), c.code);
    }
    // The old password must still log in, which shows that the refused password change left it
    // alone.
    EXPECT_FALSE(servertest::Login(server, "alice", "alice-secret").empty());
    // The token from the sign-up must still be accepted after all the refused updates and the new
    // login.
    EXPECT_EQ(Code(server.Post("/user/getRank", Body({{"token", token}}))), 1000);
}

}  // namespace
