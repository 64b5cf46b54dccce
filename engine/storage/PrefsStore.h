#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

// A preference value; the index is the kind stored with it (0 int, 1 float, 2 string).
using PrefValue = std::variant<int, float, std::string>;

// What one Save commits: optionally everything removed first, then each key set (a
// value) or deleted (empty).
struct PrefsChanges {
    bool clearAll = false;
    std::map<std::string, std::optional<PrefValue>> entries;

    bool empty() const { return !clearAll && entries.empty(); }
};

// Where committed preferences live.
class PrefsStore {
public:
    virtual ~PrefsStore() = default;
    virtual std::map<std::string, PrefValue> Load() = 0;
    // The rows the last Load found whose value does not fit their kind, as their stored
    // bytes: the key exists, but its value cannot be read.
    virtual std::map<std::string, std::string> Unreadable() const { return {}; }
    // All of the changes or none of them; false (logged) when nothing was written.
    virtual bool Commit(const PrefsChanges& changes) = 0;
};

}  // namespace engine
