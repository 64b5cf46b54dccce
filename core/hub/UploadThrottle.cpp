/*
 * Grants or refuses an upload by comparing the scaled clock with a separate time mark for each
 * record.
 */
#include "core/hub/UploadThrottle.h"

#include "engine/core/Time.h"

bool UploadThrottle::TryTake(Record record) {
    int64_t& last = lastUploadMicros_[static_cast<std::size_t>(record)];
    const int64_t now = engine::Time::scaledMicros();
    // Exactly 3000000 microseconds is still refused. A refusal leaves the mark alone, so asking
    // again does not lengthen the wait.
    if (now - last <= kIntervalMicros) return false;
    last = now;
    return true;
}
