/*
 * Keeps accounts, their login tokens and their saved records in one SQLite database, and ranks the
 * accounts by score. Open creates the tables and hands the connection to the store, which closes
 * it when destroyed. Every query method holds the store's mutex from preparing its statement until
 * its results are copied out, because they all share that one connection. Places follow a higher
 * score first, then the earlier post, and posts are numbered from the table itself, so Rank and
 * Ranking agree without a clock.
 */
#include "tools/gameserver/AccountStore.h"

#include <sqlite3.h>

#include "tools/gameserver/SqliteStatement.h"

namespace gameserver {
namespace {

// Run at every opening, so each statement has to leave existing tables alone; a column added here
// does not reach a table that already exists. The index by place has the same order as Ranking's
// ORDER BY. Usernames are unique, emails are not.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS accounts (
    id INTEGER PRIMARY KEY,
    username TEXT NOT NULL UNIQUE,
    name TEXT NOT NULL,
    email TEXT NOT NULL,
    password_hash TEXT NOT NULL,
    location INTEGER NOT NULL,
    avatar INTEGER NOT NULL,
    score INTEGER NOT NULL DEFAULT 0,
    score_post INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS accounts_by_place ON accounts (score DESC, score_post ASC);
CREATE INDEX IF NOT EXISTS accounts_by_email ON accounts (email);
CREATE TABLE IF NOT EXISTS tokens (
    digest BLOB PRIMARY KEY,
    account_id INTEGER NOT NULL REFERENCES accounts (id)
);
CREATE TABLE IF NOT EXISTS records (
    account_id INTEGER NOT NULL REFERENCES accounts (id),
    record TEXT NOT NULL,
    text BLOB NOT NULL,
    PRIMARY KEY (account_id, record)
);
)";

// The columns every account read takes, in the order ReadAccount expects.
#define ACCOUNT_COLUMNS "id, username, name, location, avatar, score"

// Reads by position, so it must change together with ACCOUNT_COLUMNS. The email and the password
// hash are not among them.
Account ReadAccount(const SqliteStatement& statement) {
    return {statement.Int(0), statement.Bytes(1), statement.Bytes(2),
            statement.Int(3), statement.Int(4),   statement.Int(5)};
}

// The next post's number: posts are ordered by it, not by a clock.
constexpr const char* kNextPost = "(SELECT COALESCE(MAX(score_post), 0) + 1 FROM accounts)";

}  // namespace

std::unique_ptr<AccountStore> AccountStore::Open(const std::string& file, std::string& problem) {
    sqlite3* db = nullptr;
    // An empty file name gives a database in memory, gone once the store is closed.
    const std::string name = file.empty() ? ":memory:" : file;
    // NOMUTEX turns off SQLite's own locking of the connection, which leaves the store's mutex to
    // keep threads apart.
    if (sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
        // A failed open usually still yields a handle, which carries the message and has to be
        // closed. It is null only when memory ran out, and closing null does nothing.
        problem = std::string("cannot open the database: ") + (db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close_v2(db);
        return nullptr;
    }
    if (sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        problem = std::string("cannot set up the database: ") + sqlite3_errmsg(db);
        sqlite3_close_v2(db);
        return nullptr;
    }
    return std::unique_ptr<AccountStore>(new AccountStore(db));
}

AccountStore::~AccountStore() { sqlite3_close_v2(db_); }

// A new account starts at score 0 with the newest post number, so it ranks behind everyone already
// at 0. With 7 as the highest post so far, it gets 8. The id is written only on Done.
AccountStore::Outcome AccountStore::Create(const NewAccount& account, int64_t& id) {
    std::lock_guard lock(mutex_);
    SqliteStatement insert(db_, (std::string("INSERT INTO accounts (username, name, email, password_hash, location, "
                                             "avatar, score, score_post) VALUES (?, ?, ?, ?, ?, ?, 0, ") +
                                 kNextPost + ")")
                                    .c_str());
    insert.BindText(1, account.username)
        .BindText(2, account.name)
        .BindText(3, account.email)
        .BindText(4, account.passwordHash)
        .Bind(5, account.location)
        .Bind(6, account.avatar);
    if (!insert.Run()) {
        // The username is the only column declared UNIQUE, so this result means that the name is
        // taken; any other error is Failed.
        return insert.LastResult() == SQLITE_CONSTRAINT_UNIQUE ? Outcome::NameTaken : Outcome::Failed;
    }
    // The connection remembers only its latest insert, so this has to be read under the same lock
    // as the insert.
    id = sqlite3_last_insert_rowid(db_);
    return Outcome::Done;
}

// The comparison is exact, so names that differ in case are different accounts.
std::optional<std::pair<int64_t, std::string>> AccountStore::FindLogin(const std::string& username) {
    std::lock_guard lock(mutex_);
    SqliteStatement select(db_, "SELECT id, password_hash FROM accounts WHERE username = ?");
    select.BindText(1, username);
    if (!select.Step()) return std::nullopt;
    return std::make_pair(select.Int(0), select.Bytes(1));
}

std::optional<std::string> AccountStore::PasswordHash(int64_t id) {
    std::lock_guard lock(mutex_);
    SqliteStatement select(db_, "SELECT password_hash FROM accounts WHERE id = ?");
    select.Bind(1, id);
    if (!select.Step()) return std::nullopt;
    return select.Bytes(0);
}

// For SQLite an update that matches no row is not an error, so an unknown id does not show up as
// one.
bool AccountStore::SetPasswordHash(int64_t id, const std::string& passwordHash) {
    std::lock_guard lock(mutex_);
    SqliteStatement update(db_, "UPDATE accounts SET password_hash = ? WHERE id = ?");
    update.BindText(1, passwordHash).Bind(2, id);
    return update.Run();
}

bool AccountStore::HasEmail(const std::string& email) {
    std::lock_guard lock(mutex_);
    SqliteStatement select(db_, "SELECT 1 FROM accounts WHERE email = ? LIMIT 1");
    select.BindText(1, email);
    return select.Step();
}

bool AccountStore::AddToken(int64_t id, const std::string& digest) {
    std::lock_guard lock(mutex_);
    SqliteStatement insert(db_, "INSERT INTO tokens (digest, account_id) VALUES (?, ?)");
    insert.BindBytes(1, digest).Bind(2, id);
    return insert.Run();
}

// Looks up the digest exactly as AddToken stored it; both bind it as bytes, since a blob never
// equals a text value in SQLite.
std::optional<int64_t> AccountStore::AccountOfToken(const std::string& digest) {
    std::lock_guard lock(mutex_);
    SqliteStatement select(db_, "SELECT account_id FROM tokens WHERE digest = ?");
    select.BindBytes(1, digest);
    if (!select.Step()) return std::nullopt;
    return select.Int(0);
}

std::optional<Account> AccountStore::Find(int64_t id) {
    std::lock_guard lock(mutex_);
    SqliteStatement select(db_, "SELECT " ACCOUNT_COLUMNS " FROM accounts WHERE id = ?");
    select.Bind(1, id);
    if (!select.Step()) return std::nullopt;
    return ReadAccount(select);
}

bool AccountStore::SetAvatar(int64_t id, int64_t avatar) {
    std::lock_guard lock(mutex_);
    SqliteStatement update(db_, "UPDATE accounts SET avatar = ? WHERE id = ?");
    update.Bind(1, avatar).Bind(2, id);
    return update.Run();
}

// An account without records gives an empty map, as does an unknown id.
std::map<std::string, std::string> AccountStore::Records(int64_t id) {
    std::lock_guard lock(mutex_);
    SqliteStatement select(db_, "SELECT record, text FROM records WHERE account_id = ?");
    select.Bind(1, id);
    std::map<std::string, std::string> records;
    while (select.Step()) records[select.Bytes(0)] = select.Bytes(1);
    return records;
}

// The primary key of account and record makes a second save replace the text instead of adding a
// row.
bool AccountStore::SetRecord(int64_t id, const std::string& record, const std::string& text) {
    std::lock_guard lock(mutex_);
    SqliteStatement upsert(db_,
                           "INSERT INTO records (account_id, record, text) VALUES (?, ?, ?) "
                           "ON CONFLICT (account_id, record) DO UPDATE SET text = excluded.text");
    upsert.Bind(1, id).BindText(2, record).BindBytes(3, text);
    return upsert.Run();
}

// Replaces the score even when the new one is lower. Each post takes a new number, so posting the
// same score again moves the account behind others with that score.
bool AccountStore::PostScore(int64_t id, int64_t score) {
    std::lock_guard lock(mutex_);
    SqliteStatement update(
        db_, (std::string("UPDATE accounts SET score = ?, score_post = ") + kNextPost + " WHERE id = ?").c_str());
    update.Bind(1, score).Bind(2, id);
    return update.Run();
}

// One more than the number of accounts ahead. Scores 50, 40 and 40 posted in that order rank 1, 2
// and 3. An unknown id gives 0, which is no one's rank.
int64_t AccountStore::Rank(int64_t id) {
    std::lock_guard lock(mutex_);
    SqliteStatement select(db_,
                           "SELECT 1 + (SELECT COUNT(*) FROM accounts other WHERE other.score > me.score OR "
                           "(other.score = me.score AND other.score_post < me.score_post)) FROM accounts me "
                           "WHERE me.id = ?");
    select.Bind(1, id);
    return select.Step() ? select.Int(0) : 0;
}

// The account at offset n has rank n + 1. An offset past the end gives an empty page, and SQLite
// reads a negative count as no limit.
std::vector<Account> AccountStore::Ranking(int64_t offset, int64_t count) {
    std::lock_guard lock(mutex_);
    SqliteStatement select(
        db_, "SELECT " ACCOUNT_COLUMNS " FROM accounts ORDER BY score DESC, score_post ASC LIMIT ? OFFSET ?");
    select.Bind(1, count).Bind(2, offset);
    std::vector<Account> page;
    while (select.Step()) page.push_back(ReadAccount(select));
    return page;
}

// The account with the smallest score difference, either way. For a score of 100 among 70, 90 and
// 110, the last two are both 10 away and the higher one, 110, is chosen. For an unknown id every
// difference is NULL, so the order falls through to the top of the ranking. Nothing is returned
// when there is no other account.
std::optional<Account> AccountStore::NearestOpponent(int64_t id) {
    std::lock_guard lock(mutex_);
    SqliteStatement select(db_, "SELECT " ACCOUNT_COLUMNS
                                " FROM accounts WHERE id <> ?1 ORDER BY ABS(score - (SELECT score FROM accounts "
                                "WHERE id = ?1)) ASC, score DESC, score_post ASC LIMIT 1");
    // One bind serves both uses of ?1 in the query.
    select.Bind(1, id);
    if (!select.Step()) return std::nullopt;
    return ReadAccount(select);
}

}  // namespace gameserver
