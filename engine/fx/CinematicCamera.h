#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Easing.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"

namespace engine {

class Transform;

// Camera shots for the MultiTargetCamera on the same object: the view eases to each
// cinematic target in turn, holds on it, and after the last hold eases back to the
// framed view over endDuration; then the finished event fires, once per run. Its clock
// advances in Update, on unscaled time unless asked otherwise, so shots run while the
// time scale is 0.
class CinematicCamera : public Component {
public:
    // A hold that lasts until GoToTarget, GoToNextTarget or Stop moves on.
    static constexpr float kHoldUntilReleased = -1.0f;

    CinematicCamera() { targets_.reserve(kTargetsKept); }

    struct CinematicTarget {
        Ref<Transform> transform;
        float easeInDuration = 1;
        float holdDuration = 1;  // negative or infinite: until released
        float zoom = 1;
        Ease easing = Ease::OutQuad;
        Vector2 lastPosition;  // where the target was last seen, should it be destroyed
    };

    bool ignoreTimeScale = true;
    float endDuration = 0.5f;
    Ease endEasing = Ease::OutQuad;

    // Appends, or inserts before index when 0 <= index < count. A zoom of 0 or less is
    // refused with a logged error and taken as 1.
    void AddCinematicTarget(Transform* target, float easeInDuration = 1, float holdDuration = 1, float zoom = 1,
                            Ease easing = Ease::OutQuad, int index = -1);
    // Ends a running shot too, without the finished event.
    void RemoveAllCinematicTargets();
    bool hasTargets() const { return !targets_.empty(); }
    int targetCount() const { return static_cast<int>(targets_.size()); }

    // Starts from the framed view at the first target; does nothing while playing or
    // without targets.
    void Play();
    // Ends the shot at once, without the finished event; the view is the framed one again.
    void Stop();
    // Eases from wherever the view is now to target index (starting a shot when none runs).
    void GoToTarget(int index);
    // The next target, or the way back to the framed view after the last.
    void GoToNextTarget();
    bool isPlaying() const { return phase_ != Phase::Idle; }
    int currentTargetIndex() const { return current_; }

    // Listeners may stop, clear or replay the cinematic while being called.
    int AddFinishedListener(std::function<void()> listener);
    void RemoveFinishedListener(int id);

    // The view and zoom of the shot at its current time, given the framed view.
    Vector2 Evaluate(Vector2 framed, float& zoom);

    void OnEnable() override;
    void Update() override;

private:
    enum class Phase { Idle, Moving, Holding, Ending };

    int64_t Now() const;
    void BeginMove(int index);
    Vector2 TargetPosition(int index);
    void Finish();

    // Room kept for a shot's targets, so a skill's shot does not allocate.
    static constexpr size_t kTargetsKept = 8;
    std::vector<CinematicTarget> targets_;
    std::vector<std::pair<int, std::function<void()>>> listeners_;
    std::vector<int> finishing_;  // the ids a finish calls, kept so that a finish allocates nothing
    int nextListenerId_ = 1;

    Phase phase_ = Phase::Idle;
    int current_ = -1;
    int64_t phaseTime_ = 0;  // microseconds in the current phase
    int64_t lastSample_ = 0;
    Vector2 from_;  // where the current move or the way back starts
    float fromZoom_ = 1;
    Vector2 lastView_;
    float lastZoom_ = 1;
};

}  // namespace engine
