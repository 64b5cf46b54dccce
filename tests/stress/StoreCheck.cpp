/*
 * Judges a profile's SQLite store from a scratch copy, because opening it may roll back a journal
 * and so change the files. ReadStore notes the journal's state, copies the files, opens the copy
 * and runs the integrity check. Only a store that passes goes on to ReadRecords, which turns the
 * stored texts into digests. Findings gather in one StoreState, and an early return hands back
 * what is known so far.
 */
#include "tests/stress/StoreCheck.h"

#include <sqlite3.h>

#include <nlohmann/json.hpp>
#include <string_view>

#include "core/hub/RecordDigest.h"

namespace stress {
namespace {

namespace fs = std::filesystem;

constexpr const char* kStore = "prefs.db";
constexpr std::string_view kCompanions[] = {"-journal", "-wal", "-shm"};

// The empty suffix stands for the database itself. The companions keep their names because SQLite
// finds them by the database's name, and scratch is emptied first so that a journal from an
// earlier check is not applied to this copy.
void CopyStore(const fs::path& profile, const fs::path& scratch) {
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    for (const std::string_view suffix : {std::string_view(), kCompanions[0], kCompanions[1], kCompanions[2]}) {
        const fs::path file = profile / (kStore + std::string(suffix));
        if (fs::exists(file)) fs::copy_file(file, scratch / file.filename());
    }
}

// A closing connection.
struct Connection {
    sqlite3* db = nullptr;
    ~Connection() { sqlite3_close_v2(db); }
};

bool HasPrefsTable(sqlite3* db) {
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", -1, &query, nullptr);
    const bool found = query != nullptr && sqlite3_step(query) == SQLITE_ROW;
    sqlite3_finalize(query);
    return found;
}

void ReadRecords(sqlite3* db, StoreState& state) {
    // A store killed before its first commit has no table yet: it holds no record.
    if (!HasPrefsTable(db)) return;
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &select, nullptr) != SQLITE_OK) {
        state.problems.push_back(std::string("the store has no readable prefs table: ") + sqlite3_errmsg(db));
        return;
    }
    for (const std::string& key : kRecordKeys) {
        // A statement that has been stepped must be reset before it takes a new binding; without
        // this, later keys would not be bound.
        sqlite3_reset(select);
        sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_STATIC);
        if (sqlite3_step(select) != SQLITE_ROW) continue;
        // Checked before the text is fetched, since sqlite3_column_text would convert a number or
        // blob and hide the wrong type.
        if (sqlite3_column_type(select, 0) != SQLITE_TEXT) {
            state.problems.push_back("record \"" + key + "\" is not stored as text");
            continue;
        }
        const std::string text(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)),
                               static_cast<size_t>(sqlite3_column_bytes(select, 0)));
        if (!nlohmann::json::accept(text)) state.problems.push_back("record \"" + key + "\" does not parse as JSON");
        // A text that fails to parse still gets its digest, so the caller can compare it with the
        // reported commits as well.
        state.records[key] = RecordDigest(text);
    }
    sqlite3_finalize(select);
}

}  // namespace

StoreState ReadStore(const fs::path& profile, const fs::path& scratch) {
    StoreState state;
    std::error_code ec;
    const fs::path journal = profile / (std::string(kStore) + std::string(kCompanions[0]));
    // Looked at in the profile before anything is opened. An empty journal file does not count.
    state.openJournal = fs::exists(journal, ec) && fs::file_size(journal, ec) > 0;
    if (!fs::exists(profile / kStore, ec)) return state;  // nothing was ever committed
    CopyStore(profile, scratch);

    Connection connection;
    // Read-write, as the game opens it: a journal left by the kill is rolled back first.
    if (sqlite3_open_v2((scratch / kStore).c_str(), &connection.db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails; it supplies the message
        // here, and Connection closes it on return.
        state.problems.push_back(std::string("the store does not open: ") + sqlite3_errmsg(connection.db));
        return state;
    }
    sqlite3_stmt* check = nullptr;
    std::string verdict;
    if (sqlite3_prepare_v2(connection.db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK) {
        while (sqlite3_step(check) == SQLITE_ROW) {
            // A sound database gives the single row "ok", while a damaged one can give a row per
            // fault, so two faults become "first; second".
            verdict += (verdict.empty() ? "" : "; ") +
                       std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)));
        }
    } else {
        verdict = sqlite3_errmsg(connection.db);
    }
    sqlite3_finalize(check);
    if (verdict != "ok") {
        state.problems.push_back("the store fails its integrity check: " + verdict);
        return state;
    }
    ReadRecords(connection.db, state);
    return state;
}

}  // namespace stress
