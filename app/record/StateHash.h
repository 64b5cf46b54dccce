#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// FNV-1a over 64 bits: the same value on every machine and build for the same bytes, as
// std::hash is not.
class Fnv1a {
public:
    void Bytes(const void* data, size_t size);
    void Text(std::string_view text);  // its length first, so that "ab","c" is not "a","bc"
    void Number(uint64_t value);       // little-endian, whatever the machine
    void Float(float value);           // its bits
    uint64_t value() const { return hash_; }

private:
    uint64_t hash_ = 14695981039346656037ull;
};

// A session's state as a recording checks it, each part hashed on its own so that a
// replay that differs can say what differs: both fighters (position, health, energy,
// fallen), every active object of the scenes (name and position, in creation order), the
// records written so far (key and text as stored) and the wallet.
struct StateHash {
    static constexpr const char* kPartNames[] = {"fighters", "objects", "records", "wallet"};
    static constexpr size_t kParts = 4;
    uint64_t parts[kParts] = {};

    // Reads the live game; recordKeys are the records written in the session.
    static StateHash Read(const std::vector<std::string>& recordKeys);
    // The names of the parts that differ, comma-separated; empty when none does.
    std::string Differences(const StateHash& other) const;
    bool operator==(const StateHash&) const = default;
};

// 16 lower-case hex digits; and back, false for any other text.
std::string HashText(uint64_t value);
bool ReadHashText(std::string_view text, uint64_t& value);
