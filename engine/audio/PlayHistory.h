#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A name recorded in the play history: the session's one kept copy of the text (see
// InternText), so recording it again allocates nothing. Reads as a const std::string&.
class RecordedName {
public:
    explicit RecordedName(const std::string& interned) : text_(&interned) {}

    const std::string& str() const { return *text_; }
    operator const std::string&() const { return *text_; }  // NOLINT
    friend bool operator==(const RecordedName& a, std::string_view b) { return *a.text_ == b; }
    friend std::ostream& operator<<(std::ostream& out, const RecordedName& name) { return out << *name.text_; }

private:
    const std::string* text_;
};

// What one play was.
struct PlayedSound {
    RecordedName source;
    RecordedName clip;
    float volume;
    bool loop;
    int64_t frame;
};

// The most recent plays in a ring of fixed size, oldest first: a long session holds no
// more than that, and recording a play allocates nothing once the ring is made.
class PlayHistory {
public:
    explicit PlayHistory(size_t capacity) : capacity_(capacity) {}

    void Record(const PlayedSound& played);
    void Clear() {
        start_ = 0;
        count_ = 0;
    }

    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const PlayedSound& operator[](size_t i) const { return ring_[(start_ + i) % capacity_]; }
    const PlayedSound& front() const { return (*this)[0]; }
    const PlayedSound& back() const { return (*this)[count_ - 1]; }

    class Iterator {
    public:
        Iterator(const PlayHistory& history, size_t index) : history_(&history), index_(index) {}
        const PlayedSound& operator*() const { return (*history_)[index_]; }
        const PlayedSound* operator->() const { return &(*history_)[index_]; }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        bool operator==(const Iterator& other) const { return index_ == other.index_; }

    private:
        const PlayHistory* history_;
        size_t index_;
    };
    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, count_}; }

private:
    size_t capacity_;
    std::vector<PlayedSound> ring_;  // reserved to the capacity on the first play
    size_t start_ = 0;               // the oldest play's place
    size_t count_ = 0;
};

}  // namespace engine
