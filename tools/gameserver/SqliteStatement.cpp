/*
 * Prepares an SQL statement, binds its values, steps it and reads columns of the current row. A
 * failure in preparing, binding or stepping sets one flag that is not cleared, so calls can be
 * chained and the outcome checked once at the end.
 */
#include "tools/gameserver/SqliteStatement.h"

#include <sqlite3.h>

namespace gameserver {

SqliteStatement::SqliteStatement(sqlite3* db, const char* sql) {
    if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK) failed_ = true;
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

SqliteStatement& SqliteStatement::Bind(int index, int64_t value) {
    if (statement_ == nullptr || sqlite3_bind_int64(statement_, index, value) != SQLITE_OK) failed_ = true;
    return *this;
}

SqliteStatement& SqliteStatement::BindBytes(int index, std::string_view bytes) {
    // A zero-length blob bound from a null pointer would read as NULL, not as empty.
    static const char kEmpty = 0;
    const char* data = bytes.empty() ? &kEmpty : bytes.data();
    // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the caller's buffer may go
    // before the first step.
    if (statement_ == nullptr ||
        sqlite3_bind_blob64(statement_, index, data, bytes.size(), SQLITE_TRANSIENT) != SQLITE_OK) {
        failed_ = true;
    }
    return *this;
}

SqliteStatement& SqliteStatement::BindText(int index, std::string_view text) {
    if (statement_ == nullptr ||
        sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) != SQLITE_OK) {
        failed_ = true;
    }
    return *this;
}

bool SqliteStatement::Step() {
    // A failed bind stops the statement here, before it could run with a parameter left NULL.
    if (statement_ == nullptr || failed_) return false;
    lastResult_ = sqlite3_step(statement_);
    if (lastResult_ == SQLITE_ROW) return true;
    if (lastResult_ != SQLITE_DONE) {
        failed_ = true;
        // The connection keeps only its latest error, so the extended code is fetched at once.
        lastResult_ = sqlite3_extended_errcode(sqlite3_db_handle(statement_));
    }
    return false;
}

bool SqliteStatement::Run() {
    while (Step()) {
    }
    return !failed_;
}

int64_t SqliteStatement::Int(int column) const { return sqlite3_column_int64(statement_, column); }

std::string SqliteStatement::Bytes(int column) const {
    // SQLite gives a null pointer for a zero-length blob as well as for NULL; both come back as an
    // empty string.
    const auto* data = static_cast<const char*>(sqlite3_column_blob(statement_, column));
    const int size = sqlite3_column_bytes(statement_, column);
    return data == nullptr ? std::string() : std::string(data, static_cast<size_t>(size));
}

}  // namespace gameserver
