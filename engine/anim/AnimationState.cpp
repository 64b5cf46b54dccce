#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/ClipTimeline.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Room for the notices of a busy update (an event, a loop's completion, an end or two).
constexpr size_t kNoticesKept = 8;

// Never destroyed: a skeleton may still go when the program's statics are torn down.
std::vector<std::shared_ptr<TrackEntry>>& Spares() {
    static auto* spares = new std::vector<std::shared_ptr<TrackEntry>>;
    return *spares;
}

}  // namespace

AnimationState::~AnimationState() {
    for (auto& kept : made_) {
        if (kept.use_count() != 1) continue;
        kept->Retire();
        Spares().push_back(std::move(kept));
    }
}

void AnimationState::SetData(std::shared_ptr<const SkeletonData> data) {
    ClearTracks();
    tracks_.clear();
    data_ = std::move(data);
    // Entries for the most that are held at once: one for each animation (a fighter's
    // state behaviours each keep the entry they played), the track's current one and the
    // one replacing it, and track 0 with room for its queue. Made now, they are not made
    // in the middle of a fight.
    if (!data_ || data_->animations().empty()) return;
    tracks_.resize(1);
    notices_.reserve(kNoticesKept);
    const SkeletonData::Animation& any = data_->animations().front();
    while (made_.size() < data_->animations().size() + 2) Keep(any, 0, false);
}

std::shared_ptr<TrackEntry> AnimationState::NewEntry(int track, std::string_view name, bool loop) {
    const SkeletonData::Animation* animation = data_ ? data_->FindAnimation(name) : nullptr;
    if (!animation || track < 0) {
        Log::Error("Skeleton" + (data_ ? " " + data_->source() : std::string(" without data")) + ": cannot play \"" +
                   std::string(name) + "\" on track " + std::to_string(track));
        return nullptr;
    }
    if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(track + 1);
    for (const auto& kept : made_) {
        if (kept.use_count() == 1) {
            kept->Reuse(data_, *animation, track, loop);
            return kept;
        }
    }
    return Keep(*animation, track, loop);
}

// A spare entry, or else a new one, added to this state's own.
const std::shared_ptr<TrackEntry>& AnimationState::Keep(const SkeletonData::Animation& animation, int track,
                                                        bool loop) {
    auto& spares = Spares();
    if (!spares.empty()) {
        made_.push_back(std::move(spares.back()));
        spares.pop_back();
        made_.back()->Reuse(data_, animation, track, loop);
        return made_.back();
    }
    struct Made : TrackEntry {  // so that one allocation holds the entry and its count
        Made(const std::shared_ptr<const SkeletonData>& data, const SkeletonData::Animation& animation, int track,
             bool loop)
            : TrackEntry(data, animation, track, loop) {}
    };
    return made_.emplace_back(std::make_shared<Made>(data_, animation, track, loop));
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    auto entry = NewEntry(track, name, loop);
    if (!entry) return nullptr;
    Track& t = tracks_[track];
    if (t.current) notices_.push_back({Notice::Kind::End, std::move(t.current)});
    t.queue.clear();
    t.current = entry;
    Deliver();
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    auto entry = NewEntry(track, name, loop);
    if (!entry) return nullptr;
    Track& t = tracks_[track];
    const double delayMicros = static_cast<double>(SecondsToMicros(delay));
    const TrackEntry* previous = !t.queue.empty() ? t.queue.back().get() : t.current.get();
    if (!previous) {
        entry->delayLeft_ = std::max(0.0, delayMicros);
        t.current = entry;
        return entry;
    }
    if (delayMicros > 0) {
        entry->startAfter_ = delayMicros;
    } else {
        const double duration = previous->animation_->duration;
        double end = previous->time_;
        if (duration > 0) {
            end = previous->loop_ ? duration * (1 + std::floor(previous->time_ / duration))
                                  : std::max(duration, previous->time_);
        }
        entry->startAfter_ = end + delayMicros;
    }
    t.queue.push_back(entry);
    return entry;
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return;
    Track& t = tracks_[track];
    if (t.current) notices_.push_back({Notice::Kind::End, std::move(t.current)});
    t.current = nullptr;
    t.queue.clear();
    Deliver();
}

void AnimationState::ClearTracks() {
    for (size_t i = 0; i < tracks_.size(); ++i) ClearTrack(static_cast<int>(i));
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[track].current;
}

void AnimationState::Update(double deltaMicros) {
    for (auto& track : tracks_) AdvanceTrack(track, deltaMicros);
    Deliver();
}

void AnimationState::AdvanceTrack(Track& track, double remaining) {
    // Each turn plays the current entry up to the end of this update or until its queued
    // follower takes over; the follower then gets what is left of the update.
    while (track.current) {
        std::shared_ptr<TrackEntry> entry = track.current;
        if (entry->delayLeft_ > 0) {
            entry->delayLeft_ -= remaining;
            if (entry->delayLeft_ > 0) return;
            remaining = -entry->delayLeft_;
            entry->delayLeft_ = 0;
        }
        const double from = entry->time_;
        double to = from + remaining * entry->timeScale;
        std::shared_ptr<TrackEntry> next = track.queue.empty() ? nullptr : track.queue.front();
        const bool handOver = next && to >= next->startAfter_;
        if (handOver) to = std::max(from, next->startAfter_);
        entry->time_ = to;
        QueueNotices(entry, from, to, !entry->started_);
        entry->started_ = true;
        if (!handOver) return;
        if (entry->timeScale > 0) remaining = std::max(0.0, remaining - (to - from) / entry->timeScale);
        track.queue.erase(track.queue.begin());
        track.current = next;
        notices_.push_back({Notice::Kind::End, entry});
    }
}

void AnimationState::QueueNotices(const std::shared_ptr<TrackEntry>& entry, double from, double to, bool includeFrom) {
    const SkeletonData::Animation& animation = *entry->animation_;
    WalkClipTimeline(from, to, includeFrom, animation.duration, entry->loop_, animation.eventTimes,
                     [&](double, int index) {
                         if (index >= 0) {
                             notices_.push_back({Notice::Kind::Event, entry, &animation.events[index]});
                         } else {
                             notices_.push_back({Notice::Kind::Complete, entry});
                         }
                         return true;
                     });
}

// A callback may queue further notices (by ending an entry); they follow in order. Each
// callback is copied before the call, so that it may replace itself.
void AnimationState::Deliver() {
    if (delivering_) return;
    delivering_ = true;
    for (size_t i = 0; i < notices_.size(); ++i) {
        const Notice notice = notices_[i];
        TrackEntry& entry = *notice.entry;
        switch (notice.kind) {
            case Notice::Kind::Event:
                if (auto own = entry.onEvent) own(entry, *notice.event);
                if (auto shared = onEvent) shared(entry, *notice.event);
                break;
            case Notice::Kind::Complete:
                if (auto own = entry.onComplete) own(entry);
                if (auto shared = onComplete) shared(entry);
                break;
            case Notice::Kind::End:
                if (auto own = entry.onEnd) own(entry);
                if (auto shared = onEnd) shared(entry);
                break;
        }
    }
    notices_.clear();
    delivering_ = false;
}

}  // namespace engine
