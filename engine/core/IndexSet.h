#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// A set of small indices kept as bits, walked in increasing order. Its words are kept when
// it is cleared, so a set that has held an index once takes it again without allocating.
class IndexSet {
public:
    static constexpr size_t npos = static_cast<size_t>(-1);

    void Set(size_t index, bool member) {
        const size_t word = index / kBits;
        if (word >= words_.size()) {
            if (!member) return;
            words_.resize(word + 1, 0);
        }
        const uint64_t bit = uint64_t{1} << (index % kBits);
        words_[word] = member ? words_[word] | bit : words_[word] & ~bit;
    }

    // The first member at or after from, or npos. Reads the bits afresh on every call, so a
    // walk sees members added ahead of it and skips members taken out ahead of it.
    size_t NextFrom(size_t from) const {
        size_t word = from / kBits;
        if (word >= words_.size()) return npos;
        uint64_t bits = words_[word] & (~uint64_t{0} << (from % kBits));
        while (bits == 0) {
            if (++word == words_.size()) return npos;
            bits = words_[word];
        }
        return word * kBits + static_cast<size_t>(std::countr_zero(bits));
    }

    void Clear() {
        for (uint64_t& word : words_) word = 0;
    }

private:
    static constexpr size_t kBits = 64;
    std::vector<uint64_t> words_;
};

}  // namespace engine
