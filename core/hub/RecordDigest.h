#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

// The digest the runner prints for each committed record: the 64-bit FNV-1a hash of the
// text as stored, as 16 lower-case hex digits.
inline std::string RecordDigest(std::string_view text) {
    uint64_t hash = 0xcbf29ce484222325ull;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ull;
    }
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    return digits;
}
