#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace gameserver {

// One account as the leaderboard and the PVP pick show it.
struct Account {
    int64_t id = 0;
    std::string username;
    std::string name;
    int64_t location = 0;
    int64_t avatar = 0;
    int64_t score = 0;
};

struct NewAccount {
    std::string name;
    std::string username;
    std::string email;  // lower case
    std::string passwordHash;
    int64_t location = 0;
    int64_t avatar = 0;
};

// The server's SQLite database: accounts with their password hashes, the digests of the
// tokens issued to them, their record texts and their scores. One connection, used by
// one request at a time. Every account is on the leaderboard from its sign-up, with 0
// points; ties go to the earlier post, a sign-up counting as the first post.
class AccountStore {
public:
    enum class Outcome { Done, NameTaken, Failed };

    // An empty file keeps everything in memory. Null, with the reason, when the database
    // cannot be opened or set up.
    static std::unique_ptr<AccountStore> Open(const std::string& file, std::string& problem);
    ~AccountStore();
    AccountStore(const AccountStore&) = delete;
    AccountStore& operator=(const AccountStore&) = delete;

    Outcome Create(const NewAccount& account, int64_t& id);
    // The account id and its password hash.
    std::optional<std::pair<int64_t, std::string>> FindLogin(const std::string& username);
    std::optional<std::string> PasswordHash(int64_t id);
    bool SetPasswordHash(int64_t id, const std::string& passwordHash);
    bool HasEmail(const std::string& email);

    bool AddToken(int64_t id, const std::string& digest);
    std::optional<int64_t> AccountOfToken(const std::string& digest);

    std::optional<Account> Find(int64_t id);
    bool SetAvatar(int64_t id, int64_t avatar);
    // The record texts uploaded so far, by record name, byte for byte.
    std::map<std::string, std::string> Records(int64_t id);
    bool SetRecord(int64_t id, const std::string& record, const std::string& text);

    bool PostScore(int64_t id, int64_t score);
    // From 1; 0 for an unknown account.
    int64_t Rank(int64_t id);
    // The accounts from place offset + 1 on, best first.
    std::vector<Account> Ranking(int64_t offset, int64_t count);
    // The other account nearest in score; ties to the higher-placed one.
    std::optional<Account> NearestOpponent(int64_t id);

private:
    explicit AccountStore(sqlite3* db) : db_(db) {}

    sqlite3* db_;
    std::mutex mutex_;
};

}  // namespace gameserver
