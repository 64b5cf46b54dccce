#pragma once

#include <optional>

class ObjectPooling;

// Single tries at a random owned fighter of the roster collection, N records long; the
// scene switch makes one try a frame. Each kind of try has a test telling whether it can
// ever succeed, so that no caller waits for a draw that cannot come.
class FighterDraw {
public:
    // A uniform id in first..N-1, accepted when its record is owned.
    static std::optional<int> TryOwnedId(ObjectPooling& hub, int first);
    // Whether some id in first..N-1 other than excluded has an owned record.
    static bool CanDrawOwnedId(ObjectPooling& hub, int first, std::optional<int> excluded = std::nullopt);

    // The id of the record at a uniform index in 1..N-1, accepted when the record for that
    // id is owned.
    static std::optional<int> TryOwnedAtIndex(ObjectPooling& hub);
    static bool CanDrawOwnedAtIndex(ObjectPooling& hub);
};
