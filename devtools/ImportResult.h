#pragma once

#include <string>

// What one import did: how many rows it read and wrote, and why it stopped early.
struct ImportResult {
    int rowsRead = 0;
    int rowsWritten = 0;
    std::string error;  // empty when every row that should be written was

    bool ok() const { return error.empty(); }
};
