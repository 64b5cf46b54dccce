#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"

namespace engine {

// The tracks of one skeleton. Each track plays one entry at a time and holds a queue of
// entries that follow it. Notices are delivered in the order they happened, after
// Update has advanced every track (and at once by SetAnimation and ClearTrack for the
// entry they end). A notice may set or clear animations; an entry it sets starts
// advancing in the next update.
class AnimationState {
public:
    AnimationState() = default;
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;
    // Hands the entries that nothing else holds to the spares that later states reuse.
    ~AnimationState();

    std::function<void(TrackEntry&)> onEnd;
    std::function<void(TrackEntry&)> onComplete;
    std::function<void(TrackEntry&, const SkeletonEvent&)> onEvent;

    // Ends every entry and plays from this data from now on.
    void SetData(std::shared_ptr<const SkeletonData> data);

    // Plays the animation at once, ending the track's entry and dropping its queue. Null,
    // logged, for an unknown animation or a negative track.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    // Queues the animation after the track's last entry: with a delay above 0, that many
    // seconds after the last entry started; otherwise when its current loop (or its
    // single play) ends, plus the delay. On an empty track it starts after the delay.
    std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view name, bool loop, float delay);
    void ClearTrack(int track);
    void ClearTracks();
    // Null for an empty track.
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;

    // Advances every track by microseconds of skeleton time.
    void Update(double deltaMicros);

private:
    struct Track {
        // Room for the few entries a track queues, made with the track, so that queueing
        // during play allocates nothing.
        static constexpr size_t kQueueRoom = 4;
        Track() { queue.reserve(kQueueRoom); }

        std::shared_ptr<TrackEntry> current;
        std::vector<std::shared_ptr<TrackEntry>> queue;  // a few entries at most; kept room
    };

    struct Notice {
        enum class Kind { Event, Complete, End } kind;
        std::shared_ptr<TrackEntry> entry;
        const SkeletonEvent* event = nullptr;  // of the entry's animation, which the entry keeps
    };

    std::shared_ptr<TrackEntry> NewEntry(int track, std::string_view name, bool loop);
    const std::shared_ptr<TrackEntry>& Keep(const SkeletonData::Animation& animation, int track, bool loop);
    void AdvanceTrack(Track& track, double deltaMicros);
    void QueueNotices(const std::shared_ptr<TrackEntry>& entry, double from, double to, bool includeFrom);
    void Deliver();

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Track> tracks_;
    std::vector<Notice> notices_;
    bool delivering_ = false;
    // Every entry made here, so that one that only this list still holds is reused for a
    // later entry instead of a new allocation; one held anywhere else is never touched.
    // When the state goes, the free ones become spares for every later state, so the
    // next fight's skeletons start with the entries of the last one's.
    std::vector<std::shared_ptr<TrackEntry>> made_;
};

}  // namespace engine
