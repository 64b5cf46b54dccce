#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/NameId.h"

namespace engine {

// Names registered once (a controller's parameters, the input's buttons) and found by
// their hash: a flat table sorted by hash, the name itself compared on a match so that an
// unknown name never passes for a known one. Two different names with one hash cannot
// both be registered: the second is refused, and the caller reports it.
class NameTable {
    struct Entry {
        uint32_t hash;
        int index;
    };

    template <class Entries>
    static auto LowerBound(Entries& entries, uint32_t hash) {
        return std::lower_bound(entries.begin(), entries.end(), hash,
                                [](const Entry& e, uint32_t h) { return e.hash < h; });
    }

public:
    enum class Added { New, AlreadyThere, HashTaken };
    struct Result {
        Added added;
        int index;  // the name's index for New and AlreadyThere; the holder of the hash for HashTaken
    };

    // What Add would do, without adding; New comes with the index the name would get.
    Result Probe(std::string_view name) const {
        const uint32_t hash = NameId::Hash(name);
        auto at = LowerBound(entries_, hash);
        if (at != entries_.end() && at->hash == hash) {
            return {names_[at->index] == name ? Added::AlreadyThere : Added::HashTaken, at->index};
        }
        return {Added::New, size()};
    }

    // Indices count up from 0 in the order names are added.
    Result Add(std::string_view name) {
        const Result result = Probe(name);
        if (result.added != Added::New) return result;
        const uint32_t hash = NameId::Hash(name);
        entries_.insert(LowerBound(entries_, hash), {hash, result.index});
        names_.emplace_back(name);
        return result;
    }

    // -1 when the name is not in the table.
    int Find(NameId name) const {
        auto at = LowerBound(entries_, name.hash());
        if (at == entries_.end() || at->hash != name.hash() || names_[at->index] != name.text()) return -1;
        return at->index;
    }

    const std::string& Name(int index) const { return names_[index]; }
    int size() const { return static_cast<int>(names_.size()); }
    void Clear() {
        entries_.clear();
        names_.clear();
    }

private:
    std::vector<Entry> entries_;  // by hash
    std::vector<std::string> names_;
};

}  // namespace engine
