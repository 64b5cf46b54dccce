#pragma once

#include <string>
#include <string_view>

// Lays single-line JSON out over lines for asset files that people read and diff: one
// member per line, lists of records one per line, lists of plain values on one line.
// Every token is kept as written, so numbers read back exactly as they were.
class JsonLayout {
public:
    static std::string Indent(std::string_view singleLine);
};
