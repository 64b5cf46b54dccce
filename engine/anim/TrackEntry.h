#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonEvent.h"

namespace engine {

// One animation played on a track. Handles stay valid after the entry has ended; writing
// to an ended entry changes nothing on the skeleton.
//
// Notices, each to the entry's own callback first and then to the animation state's:
//  - event: the animation's time passed one of its events (again on every loop);
//  - complete: the animation reached its end (on every loop when looping);
//  - end: the entry stopped being played: replaced by SetAnimation, by the next queued
//    entry, or cleared. A non-looping entry that has completed keeps playing its last
//    pose, so it ends only when something replaces or clears it.
class TrackEntry {
public:
    float timeScale = 1;  // on top of the skeleton's own

    std::function<void(TrackEntry&)> onEnd;
    std::function<void(TrackEntry&)> onComplete;
    std::function<void(TrackEntry&, const SkeletonEvent&)> onEvent;

    const std::string& animationName() const { return animation_->name; }
    int trackIndex() const { return track_; }
    bool loop() const { return loop_; }
    float duration() const { return static_cast<float>(animation_->duration / 1e6); }
    // Seconds played, with this entry's time scale applied; unwrapped across loops.
    float trackTime() const { return static_cast<float>(time_ / 1e6); }
    // Seconds left before an entry queued on an empty track starts.
    float delay() const { return static_cast<float>(delayLeft_ / 1e6); }
    bool IsComplete() const { return time_ >= animation_->duration; }

private:
    friend class AnimationState;
    TrackEntry(std::shared_ptr<const SkeletonData> data, const SkeletonData::Animation& animation, int track, bool loop)
        : data_(std::move(data)), animation_(&animation), track_(track), loop_(loop) {}
    // Lets go of what a spare entry, held by nothing but the spares, would keep alive.
    void Retire() {
        onEnd = nullptr;
        onComplete = nullptr;
        onEvent = nullptr;
        data_.reset();
    }
    // Makes a kept entry that nothing else holds any more a new one.
    void Reuse(const std::shared_ptr<const SkeletonData>& data, const SkeletonData::Animation& animation, int track,
               bool loop) {
        timeScale = 1;
        onEnd = nullptr;
        onComplete = nullptr;
        onEvent = nullptr;
        data_ = data;
        animation_ = &animation;
        track_ = track;
        loop_ = loop;
        time_ = 0;
        delayLeft_ = 0;
        startAfter_ = 0;
        started_ = false;
    }

    std::shared_ptr<const SkeletonData> data_;  // keeps animation_ alive
    const SkeletonData::Animation* animation_;
    int track_;
    bool loop_;
    double time_ = 0;        // microseconds
    double delayLeft_ = 0;   // microseconds
    double startAfter_ = 0;  // queued: the previous entry's time at which this one takes over
    bool started_ = false;
};

}  // namespace engine
