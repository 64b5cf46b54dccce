#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/gameserver/AccountStore.h"
#include "tools/gameserver/RequestBody.h"
#include "tools/gameserver/Secrets.h"

namespace gameserver {

// The reply codes. The game reads 1004 and 1005 (Codes::kNameTaken doubles as "address not
// registered" for a password reset); the others are this server's own.
struct Codes {
    static constexpr int kOk = 1000;
    static constexpr int kBadRequest = 1001;  // not JSON, a field missing, of another type or out of range
    static constexpr int kBadToken = 1002;    // an empty or unknown token (HTTP 401)
    static constexpr int kWrongLogin = 1003;  // no such user name, or another password
    static constexpr int kNameTaken = 1004;
    static constexpr int kEmailNotRegistered = 1004;
    static constexpr int kWrongPassword = 1005;  // the current password of a change
    static constexpr int kNoOpponent = 1006;     // no other account to fight
    static constexpr int kUnknownPath = 1007;    // also a method other than POST (HTTP 404 or 405)
    static constexpr int kBodyTooLarge = 1008;   // HTTP 413
    static constexpr int kServerError = 1010;    // the database failed (HTTP 500)
};

struct Reply {
    int status = 200;
    nlohmann::ordered_json body;
};

// The sixteen POST paths of the game's requests, each answering a JSON object that carries
// "success" and "code". A body that cannot be read gets HTTP 400, a token that opens no
// account HTTP 401; an account answer the game shows (a wrong login, a name taken, a
// wrong password) comes with HTTP 200. Earlier tokens stay valid after a new login.
class Routes {
public:
    using LogLine = std::function<void(const std::string&)>;

    Routes(AccountStore& store, PasswordCost cost, LogLine log);

    // Nothing when the path is none of the sixteen.
    std::optional<Reply> Handle(const std::string& path, const std::string& body);

    static const std::vector<std::string>& Paths();
    // The seven record names, in the order of the login's "user_info_game".
    static const std::vector<std::string>& RecordNames();
    static Reply Error(int status, int code);

private:
    Reply Login(RequestBody& body);
    Reply Create(RequestBody& body);
    Reply ForgotPassword(RequestBody& body);
    Reply ChangePassword(RequestBody& body);
    Reply GetRank(RequestBody& body);
    Reply GetPvpData(RequestBody& body);
    Reply TopScores(RequestBody& body);
    Reply AddScore(RequestBody& body);
    Reply UpdateRecord(RequestBody& body, const std::string& record);
    Reply UpdateAvatar(RequestBody& body);

    // The account of the body's token; a reply to send instead when there is none.
    std::optional<int64_t> Authorise(RequestBody& body, Reply& refusal);
    Reply BadRequest(const RequestBody& body);
    // A new token for the account, its digest stored; nothing when the database failed.
    std::optional<std::string> IssueToken(int64_t id);

    AccountStore& store_;
    PasswordCost cost_;
    LogLine log_;
};

}  // namespace gameserver
