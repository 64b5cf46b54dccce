#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/storage/PrefsStore.h"

struct sqlite3;

namespace engine {

// Preferences in one SQLite file, table prefs(key TEXT PRIMARY KEY, kind INTEGER, value),
// kept in write-ahead-log mode with a full sync. Each commit is one transaction and one
// sync of the log, so a crash leaves the store as of the last commit that returned.
class SqlitePrefsStore : public PrefsStore {
public:
    static constexpr const char* FileName = "prefs.db";
    // Before a commit clears the whole store, a copy of the file is kept beside it:
    // "prefs.db.before-clear" (then "-2", ...), with its journal files.
    static constexpr const char* BeforeClearTag = ".before-clear";

    // Opens (or creates) folder/prefs.db. A file SQLite cannot read as preferences is
    // logged, moved aside with its journal, log and index files (see FileAside) and
    // replaced by an empty one. Null, logged,
    // when no usable file can be had.
    static std::unique_ptr<SqlitePrefsStore> Open(const std::filesystem::path& folder);
    ~SqlitePrefsStore() override;
    SqlitePrefsStore(const SqlitePrefsStore&) = delete;
    SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

    // Rows whose value does not fit their kind are logged and left out, kept in Unreadable.
    std::map<std::string, PrefValue> Load() override;
    std::map<std::string, std::string> Unreadable() const override { return unreadable_; }
    bool Commit(const PrefsChanges& changes) override;

    const std::filesystem::path& path() const { return path_; }

private:
    SqlitePrefsStore(sqlite3* db, std::filesystem::path path) : db_(db), path_(std::move(path)) {}
    bool Apply(const PrefsChanges& changes);
    // True when the store is empty or a copy of its file was made.
    bool KeepCopyBeforeClear();

    sqlite3* db_;
    std::filesystem::path path_;
    std::map<std::string, std::string> unreadable_;
};

}  // namespace engine
