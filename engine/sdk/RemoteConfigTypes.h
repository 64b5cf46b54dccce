#pragma once

#include <cstdint>

namespace engine {

// The outcome of the services' dependency check; only Available lets them run.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther
};

enum class LastFetchStatus { Success, Failure, Pending };

enum class FetchFailureReason { None, Error, Throttled };

// What the service knows of its fetches. Times are on the engine's real-time clock, in
// microseconds since the start of the run.
struct ConfigInfo {
    // Pending until a fetch has ended.
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::None;
    // The last successful fetch.
    int64_t fetchTimeMicros = 0;
    // Set by a throttled fetch: no fetch reaches the server before then.
    int64_t throttledEndTimeMicros = 0;
};

const char* ToString(DependencyStatus status);

}  // namespace engine
