#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/storage/PrefsStore.h"

struct sqlite3;

namespace engine {

// Preferences in one SQLite file, table prefs(key TEXT PRIMARY KEY, kind INTEGER, value).
// Each commit is one transaction, so a crash leaves the file as of the last commit.
class SqlitePrefsStore : public PrefsStore {
public:
    static constexpr const char* FileName = "prefs.db";

    // Opens (or creates) folder/prefs.db. A file SQLite cannot read as preferences is
    // logged, moved aside (see FileAside) and replaced by an empty one. Null, logged,
    // when no usable file can be had.
    static std::unique_ptr<SqlitePrefsStore> Open(const std::filesystem::path& folder);
    ~SqlitePrefsStore() override;
    SqlitePrefsStore(const SqlitePrefsStore&) = delete;
    SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

    // Rows whose value does not fit their kind are logged and skipped.
    std::map<std::string, PrefValue> Load() override;
    bool Commit(const PrefsChanges& changes) override;

    const std::filesystem::path& path() const { return path_; }

private:
    SqlitePrefsStore(sqlite3* db, std::filesystem::path path) : db_(db), path_(std::move(path)) {}
    bool Apply(const PrefsChanges& changes);

    sqlite3* db_;
    std::filesystem::path path_;
};

}  // namespace engine
