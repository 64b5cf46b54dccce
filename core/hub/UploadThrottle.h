#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// At most one upload per record every 3.0 s of game time. Game time is the engine's
// scaled clock, which stands still at time scale 0; every last upload starts at 0, so
// nothing throttled goes out in a run's first 3 s.
class UploadThrottle {
public:
    enum class Record { Story, Collection, MissionStory, UserEmpty, CustomData, IapSave, Count };

    static constexpr int64_t kIntervalMicros = 3'000'000;

    // True, and the record's last upload becomes now, when more than the interval has
    // passed since its last upload.
    bool TryTake(Record record);

private:
    std::array<int64_t, static_cast<std::size_t>(Record::Count)> lastUploadMicros_{};
};
