/*
 * Runs a camera shot as a small state machine: a move to a target, a hold on it, then the next
 * move or the way back. Update only advances the clock and the phase; the rig calls Evaluate in
 * its own step to turn the current phase into a view and zoom. Outside Idle, current_ is a valid
 * index into targets_, which both rely on without checking. The shot's last evaluated view is
 * remembered so that a jump can start from it.
 */
#include "engine/fx/CinematicCamera.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/fx/Camera.h"
#include "engine/fx/MultiTargetCamera.h"

namespace engine {
namespace {

// About 73,000 years in microseconds, far beyond any elapsed time it is compared with.
constexpr int64_t kForever = std::numeric_limits<int64_t>::max() / 4;

bool HoldsUntilReleased(float hold) { return hold < 0 || std::isinf(hold); }

// Non-positive and undefined durations pass at once; infinite ones never end.
int64_t DurationMicros(float seconds) {
    // The negated comparison also catches NaN, which seconds <= 0 would let through.
    if (!(seconds > 0)) return 0;
    if (std::isinf(seconds) || seconds > 1e9f) return kForever;
    return SecondsToMicros(seconds);
}

float Progress(int64_t elapsed, int64_t duration) {
    // Avoids dividing by zero and puts a move without duration at its target straight away.
    if (duration <= 0) return 1;
    // Divided as doubles because a float counts whole microseconds exactly only up to 16,777,216,
    // under 17 seconds.
    return static_cast<float>(static_cast<double>(elapsed) / static_cast<double>(duration));
}

}  // namespace

void CinematicCamera::AddCinematicTarget(Transform* target, float easeInDuration, float holdDuration, float zoom,
                                         Ease easing, int index) {
    if (!target) {
        Log::Error("CinematicCamera on \"" + gameObject->name + "\": a null target is not added");
        return;
    }
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!(zoom > 0) || std::isinf(zoom)) {
        Log::Error("CinematicCamera on \"" + gameObject->name + "\": zoom " + std::to_string(zoom) +
                   " is not usable; taken as 1");
        zoom = 1;
    }
    // The current position is stored as well, so a target destroyed before the shot reaches it
    // still has a place to show.
    CinematicTarget entry{target, easeInDuration, holdDuration, zoom, easing, target->position()};
    if (index >= 0 && index < targetCount()) {
        targets_.insert(targets_.begin() + index, entry);
        // Keeps the shot on the same target: inserting at 1 while target 2 is current moves that
        // target to 3.
        if (isPlaying() && current_ >= index) ++current_;
    } else {
        targets_.push_back(entry);
    }
}

void CinematicCamera::RemoveAllCinematicTargets() {
    targets_.clear();
    // Without this, current_ would go on indexing the emptied list in the next Update or Evaluate.
    Stop();
}

int64_t CinematicCamera::Now() const { return ignoreTimeScale ? Time::unscaledMicros() : Time::scaledMicros(); }

void CinematicCamera::OnEnable() { lastSample_ = Now(); }

void CinematicCamera::Play() {
    if (isPlaying()) return;
    if (targets_.empty()) {
        Log::Warning("CinematicCamera on \"" + gameObject->name + "\": Play without targets");
        return;
    }
    GoToTarget(0);
}

void CinematicCamera::Stop() {
    phase_ = Phase::Idle;
    current_ = -1;
}

void CinematicCamera::GoToTarget(int index) {
    if (index < 0 || index >= targetCount()) {
        Log::Error("CinematicCamera on \"" + gameObject->name + "\": no target " + std::to_string(index) + " of " +
                   std::to_string(targetCount()));
        return;
    }
    // Evaluate does not run while idle, so the remembered view is stale and is taken from the rig,
    // or from the transform without one. During a shot it is already current, and the move
    // continues from there.
    if (!isPlaying()) {
        auto* rig = GetComponent<MultiTargetCamera>();
        auto* camera = GetComponent<Camera>();
        lastView_ = rig ? rig->viewPosition() : Vector2(transform->position());
        lastZoom_ = camera ? camera->zoom : 1.0f;
        lastSample_ = Now();
    }
    from_ = lastView_;
    fromZoom_ = lastZoom_;
    phaseTime_ = 0;
    BeginMove(index);
}

void CinematicCamera::GoToNextTarget() {
    // On the way back there is no further target, and calling again must not restart the return.
    if (phase_ != Phase::Moving && phase_ != Phase::Holding) return;
    if (current_ + 1 < targetCount()) {
        GoToTarget(current_ + 1);
        return;
    }
    from_ = lastView_;
    fromZoom_ = lastZoom_;
    phaseTime_ = 0;
    phase_ = Phase::Ending;
}

// Leaves phaseTime_ alone: GoToTarget clears it beforehand, while Update passes on the time left
// over from the hold.
void CinematicCamera::BeginMove(int index) {
    current_ = index;
    phase_ = Phase::Moving;
}

Vector2 CinematicCamera::TargetPosition(int index) {
    CinematicTarget& target = targets_[static_cast<size_t>(index)];
    // Refreshed at each look while the target exists; afterwards the last value seen stands in.
    if (Transform* t = target.transform.get()) target.lastPosition = t->position();
    return target.lastPosition;
}

void CinematicCamera::Update() {
    const int64_t now = Now();
    const int64_t delta = now - lastSample_;
    lastSample_ = now;
    if (!isPlaying()) return;
    phaseTime_ += delta;
    // Several phases can pass in one frame; the time left over carries into the next.
    while (true) {
        if (phase_ == Phase::Moving) {
            const int64_t duration = DurationMicros(targets_[static_cast<size_t>(current_)].easeInDuration);
            if (phaseTime_ < duration) return;
            // With a 1 s move and a 1 s hold, 2.3 s on the clock passes both and starts the next
            // move 0.3 s in.
            phaseTime_ -= duration;
            phase_ = Phase::Holding;
        } else if (phase_ == Phase::Holding) {
            const CinematicTarget& target = targets_[static_cast<size_t>(current_)];
            if (HoldsUntilReleased(target.holdDuration)) return;
            const int64_t duration = DurationMicros(target.holdDuration);
            if (phaseTime_ < duration) return;
            phaseTime_ -= duration;
            // Taken from the target, not from lastView_: when phases are skipped within one frame,
            // Evaluate may not have shown the camera there yet.
            from_ = TargetPosition(current_);
            fromZoom_ = target.zoom;
            if (current_ + 1 < targetCount()) {
                BeginMove(current_ + 1);
            } else {
                phase_ = Phase::Ending;
            }
        } else if (phase_ == Phase::Ending) {
            if (phaseTime_ < DurationMicros(endDuration)) return;
            Finish();
            return;
        } else {
            return;
        }
    }
}

void CinematicCamera::Finish() {
    // Idle before the listeners run, because Play returns at once during a shot and a listener
    // could not replay it.
    Stop();
    // Listeners may add or remove listeners: the ones there now are called by id, each
    // moved out of the list while it runs and put back unless it removed itself.
    finishing_.clear();
    for (const auto& entry : listeners_) finishing_.push_back(entry.first);
    auto find = [this](int id) {
        return std::find_if(listeners_.begin(), listeners_.end(),
                            [id](const auto& entry) { return entry.first == id; });
    };
    // Walked by index since a listener that adds another can make finishing_ reallocate.
    for (size_t i = 0; i < finishing_.size(); ++i) {
        const int id = finishing_[i];
        auto entry = find(id);
        // An earlier listener may have removed this one, and calling an empty function would
        // throw.
        if (entry == listeners_.end() || !entry->second) continue;
        std::function<void()> listener = std::move(entry->second);
        listener();
        // Looked up again because additions or removals during the call can invalidate the
        // iterator.
        entry = find(id);
        if (entry != listeners_.end()) entry->second = std::move(listener);
    }
}

Vector2 CinematicCamera::Evaluate(Vector2 framed, float& zoom) {
    Vector2 view = framed;
    zoom = 1;
    switch (phase_) {
        case Phase::Idle:
            break;
        case Phase::Moving: {
            const CinematicTarget& target = targets_[static_cast<size_t>(current_)];
            const float e =
                Easing::Evaluate(target.easing, Progress(phaseTime_, DurationMicros(target.easeInDuration)));
            view = Vector2::Lerp(from_, TargetPosition(current_), e);
            zoom = Mathf::Lerp(fromZoom_, target.zoom, e);
            break;
        }
        case Phase::Holding:
            view = TargetPosition(current_);
            zoom = targets_[static_cast<size_t>(current_)].zoom;
            break;
        case Phase::Ending: {
            const float e = Easing::Evaluate(endEasing, Progress(phaseTime_, DurationMicros(endDuration)));
            // Blends towards the live framed view, so the return ends on targets that moved
            // meanwhile. With fromZoom_ at 2 and e at 0.75, the zoom below is 1.25.
            view = Vector2::Lerp(from_, framed, e);
            zoom = Mathf::Lerp(fromZoom_, 1.0f, e);
            break;
        }
    }
    // GoToTarget and GoToNextTarget start from these when called during a shot.
    lastView_ = view;
    lastZoom_ = zoom;
    return view;
}

int CinematicCamera::AddFinishedListener(std::function<void()> listener) {
    const int id = nextListenerId_++;
    listeners_.emplace_back(id, std::move(listener));
    // Reserved here so that Finish can collect the ids without allocating.
    finishing_.reserve(listeners_.size());
    return id;
}

void CinematicCamera::RemoveFinishedListener(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace engine
