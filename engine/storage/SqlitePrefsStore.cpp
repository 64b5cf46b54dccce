#include "engine/storage/SqlitePrefsStore.h"

#include <sqlite3.h>

#include <initializer_list>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/FileAside.h"
#include "engine/storage/FileSync.h"

namespace engine {
namespace {

enum Kind { IntKind = 0, FloatKind = 1, StringKind = 2 };

// The files SQLite keeps beside the database: they belong to it, and a file moved aside
// takes them along, so that a new file never replays the old one's log.
const std::initializer_list<std::string_view> kCompanions = {"-journal", "-wal", "-shm"};

// A prepared statement that finalises itself.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr); }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    explicit operator bool() const { return statement_ != nullptr; }
    sqlite3_stmt* get() const { return statement_; }

private:
    sqlite3_stmt* statement_ = nullptr;
};

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// A commit appends its pages to the write-ahead log and syncs the log once, so it is
// durable when it returns (synchronous=FULL); the database file itself is synced only
// when the log is checkpointed into it, about every thousand pages. False when the mode
// cannot be set; a file system without the shared memory the log needs is logged and
// keeps the rollback journal, with the same full sync.
bool UseWriteAheadLog(sqlite3* db) {
    Statement mode(db, "PRAGMA journal_mode=WAL");
    if (!mode || sqlite3_step(mode.get()) != SQLITE_ROW) return false;
    const auto* result = reinterpret_cast<const char*>(sqlite3_column_text(mode.get(), 0));
    if (result == nullptr || std::string_view(result) != "wal") {
        Log::Warning(std::string("prefs: no write-ahead log here; journal mode ") + (result ? result : "unknown"));
    }
    return true;
}

bool IsMissingOrEmpty(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    return error ? !std::filesystem::exists(std::filesystem::symlink_status(file, error)) : size == 0;
}

// The connection when the file reads as a preferences database; otherwise null, with
// the reason.
sqlite3* OpenChecked(const std::filesystem::path& file, std::string& problem) {
    sqlite3* db = nullptr;
    const auto fail = [&](std::string reason) -> sqlite3* {
        problem = std::move(reason);
        // Closing must not copy the log into the unreadable file and delete it: both are
        // kept aside as they are.
        if (db != nullptr) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_close_v2(db);
        return nullptr;
    };
    // A file made now holds nothing a crash could lose, so it is set up (its mode, its
    // table) without the syncs of two commits; a crash meanwhile leaves an empty or
    // unreadable file for the next start to replace. It is synced once at the end, so the
    // first commit's log never lies beside a file that has not reached the disk (its
    // folder is synced with that commit's log).
    const bool fresh = IsMissingOrEmpty(file);
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        return fail(db != nullptr ? sqlite3_errmsg(db) : "out of memory");
    }
    {
        Statement check(db, "PRAGMA quick_check");
        if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return fail(sqlite3_errmsg(db));
        const auto* result = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        if (result == nullptr || std::string_view(result) != "ok") return fail("integrity check failed");
    }
    if ((fresh && !Exec(db, "PRAGMA synchronous=OFF")) || !UseWriteAheadLog(db) ||
        !Exec(db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind INTEGER, value)") ||
        !Statement(db, "SELECT key, kind, value FROM prefs") || !Exec(db, "PRAGMA synchronous=FULL")) {
        return fail(sqlite3_errmsg(db));
    }
    if (fresh && !FileSync::File(file)) return fail("cannot sync the new file");
    return db;
}

bool BindValue(sqlite3_stmt* statement, const PrefValue& value) {
    sqlite3_bind_int(statement, 2, static_cast<int>(value.index()));
    if (const int* number = std::get_if<int>(&value)) return sqlite3_bind_int(statement, 3, *number) == SQLITE_OK;
    if (const float* number = std::get_if<float>(&value))
        return sqlite3_bind_double(statement, 3, *number) == SQLITE_OK;
    const auto& text = std::get<std::string>(value);
    return sqlite3_bind_text(statement, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) == SQLITE_OK;
}

bool BindKey(sqlite3_stmt* statement, const std::string& key) {
    return sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT) == SQLITE_OK;
}

std::optional<PrefValue> ReadValue(sqlite3_stmt* row) {
    const int type = sqlite3_column_type(row, 2);
    switch (sqlite3_column_int64(row, 1)) {
        case IntKind: {
            const sqlite3_int64 number = sqlite3_column_int64(row, 2);
            if (type != SQLITE_INTEGER || !std::in_range<int>(number)) return std::nullopt;
            return PrefValue(static_cast<int>(number));
        }
        case FloatKind:
            if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) return std::nullopt;
            return PrefValue(static_cast<float>(sqlite3_column_double(row, 2)));
        case StringKind: {
            if (type != SQLITE_TEXT) return std::nullopt;
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
            return PrefValue(std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, 2))));
        }
        default:
            return std::nullopt;
    }
}

}  // namespace

std::unique_ptr<SqlitePrefsStore> SqlitePrefsStore::Open(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        Log::Error("prefs: cannot create the profile folder " + folder.string() + ": " + error.message());
        return nullptr;
    }
    const auto file = folder / FileName;
    std::string problem;
    sqlite3* db = OpenChecked(file, problem);
    if (db == nullptr && !std::filesystem::exists(std::filesystem::symlink_status(file, error))) {
        Log::Error("prefs: cannot create " + file.string() + " (" + problem + ")");
        return nullptr;
    }
    if (db == nullptr) {
        Log::Error("prefs: " + file.string() + " is unreadable (" + problem + ")");
        const auto aside = FileAside::Move(file, kCompanions);
        if (!aside) return nullptr;
        Log::Error("prefs: kept the unreadable file as " + aside->string() + " and started empty");
        db = OpenChecked(file, problem);
        if (db == nullptr) {
            Log::Error("prefs: cannot create " + file.string() + " (" + problem + ")");
            return nullptr;
        }
    }
    return std::unique_ptr<SqlitePrefsStore>(new SqlitePrefsStore(db, file));
}

SqlitePrefsStore::~SqlitePrefsStore() { sqlite3_close_v2(db_); }

std::map<std::string, PrefValue> SqlitePrefsStore::Load() {
    std::map<std::string, PrefValue> values;
    unreadable_.clear();
    Statement select(db_, "SELECT key, kind, value FROM prefs");
    if (!select) {
        Log::Error("prefs: cannot read " + path_.string() + " (" + sqlite3_errmsg(db_) + ")");
        return values;
    }
    int step;
    while ((step = sqlite3_step(select.get())) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        if (key == nullptr) {
            Log::Error("prefs: skipped a row without a key in " + path_.string());
            continue;
        }
        const std::string name(key, static_cast<size_t>(sqlite3_column_bytes(select.get(), 0)));
        auto value = ReadValue(select.get());
        if (!value) {
            Log::Error("prefs: key '" + name + "' holds a value that does not match its kind; kept unread");
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(select.get(), 2));
            unreadable_[name] =
                bytes ? std::string(bytes, static_cast<size_t>(sqlite3_column_bytes(select.get(), 2))) : std::string();
            continue;
        }
        values.emplace(name, std::move(*value));
    }
    if (step != SQLITE_DONE) Log::Error("prefs: reading " + path_.string() + " stopped: " + sqlite3_errmsg(db_));
    return values;
}

bool SqlitePrefsStore::KeepCopyBeforeClear() {
    Statement any(db_, "SELECT 1 FROM prefs LIMIT 1");
    if (!any) return false;
    const int step = sqlite3_step(any.get());
    if (step == SQLITE_DONE) return true;  // an empty store has nothing to lose
    if (step != SQLITE_ROW) return false;
    const auto copy = FileAside::Copy(path_, BeforeClearTag, {"-journal", "-wal"});
    if (!copy) return false;
    Log::Info("prefs: kept a copy of " + path_.string() + " as " + copy->string() + " before clearing it");
    return true;
}

bool SqlitePrefsStore::Commit(const PrefsChanges& changes) {
    if (changes.clearAll && !KeepCopyBeforeClear()) {
        Log::Error("prefs: no copy of " + path_.string() + " could be kept; it is not cleared");
        return false;
    }
    if (!Exec(db_, "BEGIN IMMEDIATE")) {
        Log::Error("prefs: cannot save to " + path_.string() + " (" + sqlite3_errmsg(db_) + ")");
        return false;
    }
    if (Apply(changes) && Exec(db_, "COMMIT")) return true;
    Log::Error("prefs: save to " + path_.string() + " failed and was undone (" + sqlite3_errmsg(db_) + ")");
    if (sqlite3_get_autocommit(db_) == 0) Exec(db_, "ROLLBACK");
    return false;
}

bool SqlitePrefsStore::Apply(const PrefsChanges& changes) {
    if (changes.clearAll && !Exec(db_, "DELETE FROM prefs")) return false;
    Statement upsert(db_, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)");
    Statement remove(db_, "DELETE FROM prefs WHERE key = ?1");
    if (!upsert || !remove) return false;
    for (const auto& [key, value] : changes.entries) {
        sqlite3_stmt* statement = value ? upsert.get() : remove.get();
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        if (!BindKey(statement, key) || (value && !BindValue(statement, *value))) return false;
        if (sqlite3_step(statement) != SQLITE_DONE) return false;
    }
    return true;
}

}  // namespace engine
