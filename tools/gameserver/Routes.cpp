/*
 * Maps a POST path and its body text to a Reply. Handle finds the handler, parses the body and
 * calls it; handlers that act for an account first pass Authorise, which turns the token into an
 * account id, then read their own fields and call the store. Refusals that belong to the game,
 * such as a wrong password, come back with status 200 and a code, while malformed requests, bad
 * tokens and server failures use 400, 401 and 500. Login and Create hand out the tokens that
 * Authorise later looks up by digest.
 */
#include "tools/gameserver/Routes.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <map>

namespace gameserver {
namespace {

constexpr size_t kMaxNameBytes = 64;
constexpr size_t kMaxPasswordBytes = 1024;
constexpr size_t kMaxEmailBytes = 254;
// Tokens and record texts are bounded by the body size alone.
constexpr size_t kUnbounded = std::numeric_limits<size_t>::max();
// Upper bound for locations and avatars, so that they fit a signed 32-bit integer.
constexpr int64_t kMaxIndex = std::numeric_limits<int32_t>::max();
constexpr int64_t kMaxPage = 1'000'000;
constexpr int64_t kPageSize = 10;

const std::string kUpdatePrefix = "/update/";

// The object keeps insertion order, so "success" and "code" come first in the text. A member with
// either of those names would overwrite it.
Reply Success(nlohmann::ordered_json members = nlohmann::ordered_json::object()) {
    nlohmann::ordered_json body;
    body["success"] = true;
    body["code"] = Codes::kOk;
    for (auto& [key, value] : members.items()) body[key] = std::move(value);
    return {200, std::move(body)};
}

// A refusal with status 200, for outcomes the client is expected to tell apart by code. Error
// starts from the same body and changes the status.
Reply Answer(int code) {
    nlohmann::ordered_json body;
    body["success"] = false;
    body["code"] = code;
    return {200, std::move(body)};
}

// Used on the address both at sign-up and at password reset, so the two compare equal whatever
// case was typed. The cast to unsigned char is needed because tolower is undefined for negative
// values other than EOF.
std::string LowerAscii(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The avatar upload's decimal text: digits only, no sign, no spaces, within an int.
std::optional<int64_t> DecimalIndex(const std::string& text) {
    // Ten digits are at most 9999999999, which fits 64 bits, so the loop cannot overflow and the
    // limit can be tested after it. "2147483647" passes, "2147483648" does not, and "007" reads as
    // 7.
    if (text.empty() || text.size() > 10) return std::nullopt;
    int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > kMaxIndex) return std::nullopt;
    return value;
}

}  // namespace

Routes::Routes(AccountStore& store, PasswordCost cost, LogLine log)
    : store_(store), cost_(cost), log_(std::move(log)) {}

const std::vector<std::string>& Routes::RecordNames() {
    // Each name serves as the tail of an update path, as the field that carries the text in that
    // request, and as a member of the login reply. Adding one here extends all three.
    static const std::vector<std::string> names = {"StoryData", "CollectionData", "MissionStory", "UserEmpty",
                                                   "PVPData",   "IapData",        "CustomData"};
    return names;
}

const std::vector<std::string>& Routes::Paths() {
    static const std::vector<std::string> paths = [] {
        std::vector<std::string> all = {"/user/login",          "/user/create",  "/user/sendemailforgout",
                                        "/user/changepassword", "/user/getRank", "/user/getPvpData",
                                        "/score/top",           "/score/add"};
        for (const auto& record : RecordNames()) all.push_back(kUpdatePrefix + record);
        all.push_back("/update/avatar");
        return all;
    }();
    return paths;
}

Reply Routes::Error(int status, int code) {
    Reply reply = Answer(code);
    reply.status = status;
    return reply;
}

std::optional<Reply> Routes::Handle(const std::string& path, const std::string& text) {
    using Handler = Reply (Routes::*)(RequestBody&);
    static const std::map<std::string, Handler> handlers = {
        {"/user/login", &Routes::Login},
        {"/user/create", &Routes::Create},
        {"/user/sendemailforgout", &Routes::ForgotPassword},
        {"/user/changepassword", &Routes::ChangePassword},
        {"/user/getRank", &Routes::GetRank},
        {"/user/getPvpData", &Routes::GetPvpData},
        {"/score/top", &Routes::TopScores},
        {"/score/add", &Routes::AddScore},
        {"/update/avatar", &Routes::UpdateAvatar},
    };
    // Exact paths are tried first, so "/update/avatar" never counts as a record. For
    // "/update/StoryData" nothing is found, the prefix is cut off and "StoryData" is checked
    // against the record names. Nothing is returned for an unknown path only, and that is settled
    // before the body is parsed.
    const auto handler = handlers.find(path);
    std::string record;
    if (handler == handlers.end()) {
        if (path.rfind(kUpdatePrefix, 0) != 0) return std::nullopt;
        record = path.substr(kUpdatePrefix.size());
        const auto& names = RecordNames();
        if (std::find(names.begin(), names.end(), record) == names.end()) return std::nullopt;
    }

    std::string problem;
    auto body = RequestBody::Parse(text, problem);
    if (!body) {
        log_(path + ": " + problem);
        return Error(400, Codes::kBadRequest);
    }
    // Getting here without a handler means that record holds one of the known names.
    return handler == handlers.end() ? UpdateRecord(*body, record) : (this->*handler->second)(*body);
}

// Call it only after a read from this body has failed, since the logged reason comes from there.
Reply Routes::BadRequest(const RequestBody& body) {
    log_("refused: " + body.problem());
    return Error(400, Codes::kBadRequest);
}

// Returns the account id, or nothing with refusal filled in for the caller to return as it is. A
// token field that is missing or not a string gives 400; one that is empty or matches no account
// gives 401.
std::optional<int64_t> Routes::Authorise(RequestBody& body, Reply& refusal) {
    const auto token = body.String("token", kUnbounded);
    if (!token) {
        refusal = BadRequest(body);
        return std::nullopt;
    }
    const auto id = token->empty() ? std::nullopt : store_.AccountOfToken(Secrets::TokenDigest(*token));
    if (!id) {
        log_(token->empty() ? "refused: an empty token" : "refused: a token that opens no account");
        refusal = Error(401, Codes::kBadToken);
    }
    return id;
}

// The store receives only the digest, so the token itself has to go out in this reply: it cannot
// be read back later.
std::optional<std::string> Routes::IssueToken(int64_t id) {
    std::string token = Secrets::NewToken();
    if (!store_.AddToken(id, Secrets::TokenDigest(token))) return std::nullopt;
    return token;
}

Reply Routes::Login(RequestBody& body) {
    const auto username = body.String("username", kMaxPasswordBytes);
    const auto password = body.String("password", kMaxPasswordBytes);
    if (!username || !password) return BadRequest(body);
    const auto login = store_.FindLogin(*username);
    // The test for a missing login must stay first, because the second half reads the hash from
    // it.
    if (!login || !Secrets::VerifyPassword(*password, login->second)) {
        log_("login: wrong user name or password");
        return Answer(Codes::kWrongLogin);
    }
    const auto account = store_.Find(login->first);
    const auto token = IssueToken(login->first);
    if (!account || !token) return Error(500, Codes::kServerError);

    nlohmann::ordered_json user;
    user["username"] = account->username;
    user["location"] = account->location;
    user["avatar"] = account->avatar;
    user["token"] = *token;
    // A record never uploaded is the empty text: every member is always there.
    const auto records = store_.Records(login->first);
    nlohmann::ordered_json game = nlohmann::ordered_json::object();
    // Going through the known names rather than the stored ones fixes both the set and the order
    // of the members.
    for (const auto& name : RecordNames()) {
        const auto found = records.find(name);
        game[name] = found == records.end() ? std::string() : found->second;
    }
    nlohmann::ordered_json members;
    members["user"] = std::move(user);
    members["user_info_game"] = std::move(game);
    log_("login: account " + std::to_string(account->id));
    return Success(std::move(members));
}

Reply Routes::Create(RequestBody& body) {
    const auto name = body.String("name", kMaxNameBytes);
    const auto password = body.String("password", kMaxPasswordBytes);
    const auto username = body.String("username", kMaxNameBytes);
    const auto email = body.String("email", kMaxEmailBytes);
    const auto location = body.Int("location", 0, kMaxIndex);
    const auto avatar = body.Int("avatar", 0, kMaxIndex);
    if (!name || !password || !username || !email || !location || !avatar) return BadRequest(body);
    // String accepts an empty text, so emptiness needs its own test. The name and the email may be
    // empty.
    if (username->empty() || password->empty()) {
        log_("refused: a sign-up without a user name or a password");
        return Error(400, Codes::kBadRequest);
    }
    // The values follow the field order of NewAccount. Name and username are both strings, so
    // swapping them would still compile.
    NewAccount account{*name,     *username, LowerAscii(*email), Secrets::HashPassword(*password, cost_),
                       *location, *avatar};
    // An empty hash stands for failed hashing and must not be stored.
    if (account.passwordHash.empty()) return Error(500, Codes::kServerError);
    int64_t id = 0;
    // The id is used only after Done; the other outcomes return from inside the switch.
    switch (store_.Create(account, id)) {
        case AccountStore::Outcome::NameTaken:
            log_("sign-up: the user name is taken");
            return Answer(Codes::kNameTaken);
        case AccountStore::Outcome::Failed:
            return Error(500, Codes::kServerError);
        case AccountStore::Outcome::Done:
            break;
    }
    const auto token = IssueToken(id);
    if (!token) return Error(500, Codes::kServerError);
    nlohmann::ordered_json user;
    user["token"] = *token;
    user["username"] = account.username;
    user["location"] = account.location;
    user["avatar"] = account.avatar;
    nlohmann::ordered_json members;
    members["user"] = std::move(user);
    log_("sign-up: account " + std::to_string(id));
    return Success(std::move(members));
}

Reply Routes::ForgotPassword(RequestBody& body) {
    const auto email = body.String("email", kMaxEmailBytes);
    if (!email) return BadRequest(body);
    // No mail is sent; the log says only whether the address was known.
    if (email->empty() || !store_.HasEmail(LowerAscii(*email))) {
        log_("password reset: the address is not registered");
        return Answer(Codes::kEmailNotRegistered);
    }
    log_("password reset: asked for a registered address (no mail is sent)");
    return Success();
}

Reply Routes::ChangePassword(RequestBody& body) {
    Reply refusal;
    // The token is checked before the password fields are read, so a bad token gets 401 even when
    // those fields are missing too.
    const auto id = Authorise(body, refusal);
    if (!id) return refusal;
    const auto current = body.String("password_old", kMaxPasswordBytes);
    const auto next = body.String("password", kMaxPasswordBytes);
    if (!current || !next) return BadRequest(body);
    if (next->empty()) {
        log_("refused: an empty new password");
        return Error(400, Codes::kBadRequest);
    }
    const auto stored = store_.PasswordHash(*id);
    if (!stored) return Error(500, Codes::kServerError);
    if (!Secrets::VerifyPassword(*current, *stored)) {
        log_("password change: the current password is wrong");
        return Answer(Codes::kWrongPassword);
    }
    const std::string hash = Secrets::HashPassword(*next, cost_);
    if (hash.empty() || !store_.SetPasswordHash(*id, hash)) return Error(500, Codes::kServerError);
    log_("password change: account " + std::to_string(*id));
    return Success();
}

Reply Routes::GetRank(RequestBody& body) {
    Reply refusal;
    const auto id = Authorise(body, refusal);
    if (!id) return refusal;
    const int64_t rank = store_.Rank(*id);
    // Ranks start at 1 and the id has just come from a token, so 0 here is treated as a server
    // failure, not as an answer for the player.
    if (rank < 1) return Error(500, Codes::kServerError);
    nlohmann::ordered_json members;
    members["rank"] = rank;
    return Success(std::move(members));
}

Reply Routes::GetPvpData(RequestBody& body) {
    Reply refusal;
    const auto id = Authorise(body, refusal);
    if (!id) return refusal;
    const auto opponent = store_.NearestOpponent(*id);
    // With a single account in the store there is nobody to pick, which is a normal answer rather
    // than an error.
    if (!opponent) {
        log_("PVP data: no other account");
        return Answer(Codes::kNoOpponent);
    }
    nlohmann::ordered_json info;
    info["username"] = opponent->username;
    info["location"] = opponent->location;
    info["score"] = opponent->score;
    info["avatar"] = opponent->avatar;
    nlohmann::ordered_json members;
    members["user_info"] = std::move(info);
    return Success(std::move(members));
}

// Needs no token. Pages count from 0, and one past the last account gives an empty list with
// success.
Reply Routes::TopScores(RequestBody& body) {
    const auto page = body.Int("page", 0, kMaxPage);
    if (!page) return BadRequest(body);
    // Page 3 gives offset 30, so its first row has rank 31. The largest page gives 10000000, far
    // from overflow.
    const int64_t offset = *page * kPageSize;
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    int64_t rank = offset;
    for (const auto& account : store_.Ranking(offset, kPageSize)) {
        nlohmann::ordered_json row;
        row["score"] = account.score;
        // The id goes out as text, while the score, location, avatar and rank are numbers.
        row["id"] = std::to_string(account.id);
        row["name"] = account.name;
        row["location"] = account.location;
        row["username"] = account.username;
        row["avatar"] = account.avatar;
        // Ranks are counted up from the offset, which relies on Ranking returning the rows best
        // first and without gaps.
        row["rank"] = ++rank;
        rows.push_back(std::move(row));
    }
    nlohmann::ordered_json members;
    members["list_score"] = std::move(rows);
    return Success(std::move(members));
}

Reply Routes::AddScore(RequestBody& body) {
    Reply refusal;
    const auto id = Authorise(body, refusal);
    if (!id) return refusal;
    // Negative scores are accepted; the range is that of a signed 32-bit integer.
    const auto score = body.Int("score", std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    if (!score) return BadRequest(body);
    if (!store_.PostScore(*id, *score)) return Error(500, Codes::kServerError);
    return Success();
}

Reply Routes::UpdateRecord(RequestBody& body, const std::string& record) {
    Reply refusal;
    const auto id = Authorise(body, refusal);
    if (!id) return refusal;
    // The field has the same name as the path's tail: "/update/PVPData" carries its text in
    // "PVPData". The text is stored without being parsed, and an empty one is accepted.
    const auto text = body.String(record.c_str(), kUnbounded);
    if (!text) return BadRequest(body);
    if (!store_.SetRecord(*id, record, *text)) return Error(500, Codes::kServerError);
    return Success();
}

Reply Routes::UpdateAvatar(RequestBody& body) {
    Reply refusal;
    const auto id = Authorise(body, refusal);
    if (!id) return refusal;
    // Here the avatar is a JSON string such as "12", unlike at sign-up, where it is a JSON
    // integer. A plain number is refused as not a string.
    const auto text = body.String("avatar", kMaxNameBytes);
    if (!text) return BadRequest(body);
    const auto avatar = DecimalIndex(*text);
    if (!avatar) {
        log_("refused: field \"avatar\" is not a decimal index");
        return Error(400, Codes::kBadRequest);
    }
    if (!store_.SetAvatar(*id, *avatar)) return Error(500, Codes::kServerError);
    return Success();
}

}  // namespace gameserver
