#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace gameserver {

// One prepared statement with bound parameters (never text pasted into SQL), finalised
// when it goes. Parameters are numbered from 1, columns from 0.
class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, const char* sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool IsPrepared() const { return statement_ != nullptr; }

    SqliteStatement& Bind(int index, int64_t value);
    // Bytes as a blob: kept exactly, with no text conversion.
    SqliteStatement& BindBytes(int index, std::string_view bytes);
    SqliteStatement& BindText(int index, std::string_view text);

    // True while a row comes; false at the end or on an error (see Failed).
    bool Step();
    // Steps a statement that returns no rows; true when it completed.
    bool Run();
    bool Failed() const { return failed_; }
    // The extended result code of the last step.
    int LastResult() const { return lastResult_; }

    int64_t Int(int column) const;
    std::string Bytes(int column) const;

private:
    sqlite3_stmt* statement_ = nullptr;
    bool failed_ = false;
    int lastResult_ = 0;
};

}  // namespace gameserver
