/*
 * Appends plays until the ring is full, then overwrites the oldest; places left over from before a
 * Clear are reused.
 */
#include "engine/audio/PlayHistory.h"

namespace engine {

void PlayHistory::Record(const PlayedSound& played) {
    if (ring_.capacity() < capacity_) ring_.reserve(capacity_);
    const size_t at = (start_ + count_) % capacity_;
    if (at < ring_.size()) {
        ring_[at] = played;
    } else {
        ring_.push_back(played);
    }
    if (count_ < capacity_) {
        ++count_;
    } else {
        // With capacity 3, the fourth play overwrites place 0 and the oldest is then at place 1.
        start_ = (start_ + 1) % capacity_;
    }
}

}  // namespace engine
