#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "engine/core/Object.h"
#include "engine/core/Easing.h"
#include "engine/tween/TweenValue.h"

namespace engine {

enum class LoopType {
    Restart,  // every loop runs from the start value to the end value
    Yoyo,     // loops alternate: start to end, end to start, ...
};

// No id, an int id or a string id.
using TweenId = std::variant<std::monostate, int, std::string>;

// One running tween: its settings and its clock. Time is kept in integer microseconds
// of the scaled or the unscaled clock, so loop boundaries fall exactly.
class TweenCore {
public:
    TweenCore(std::unique_ptr<TweenValue> value, int64_t durationMicros, Object* target);

    // Moves the tween on by the time its clock advanced since the last call.
    void Advance();
    // Jumps to the end of the last loop and completes; nothing for infinite loops.
    void Complete();
    // Stops without completing.
    void Kill() { active_ = false; }
    // Starts the tween now, with its given value as the start.
    void From();

    // False once killed, completed, or its target destroyed.
    bool active() const { return active_ && !TargetGone(); }
    bool paused() const { return paused_; }
    void SetPaused(bool paused) { paused_ = paused; }
    Object* target() const { return target_; }
    void SetTarget(Object* target);
    const TweenId& id() const { return id_; }
    void SetId(TweenId id) { id_ = std::move(id); }
    void SetDelay(int64_t micros) { delayMicros_ = micros; }
    void SetEase(Ease ease) { ease_ = ease; }
    void SetLoops(int loops, LoopType type);
    void SetUnscaled(bool unscaled);
    void SetOnComplete(std::function<void()> callback) { onComplete_ = std::move(callback); }

private:
    int64_t ClockNow() const;
    bool TargetGone() const { return targetLife_ && !targetLife_->alive; }
    void Startup(bool from);
    // The value at the end of loop index (0-based).
    void ApplyLoopEnd(int64_t loop);
    void Finish();

    std::unique_ptr<TweenValue> value_;
    int64_t durationMicros_;
    int64_t delayMicros_ = 0;
    Ease ease_ = Ease::OutQuad;
    int loops_ = 1;  // -1: infinite
    LoopType loopType_ = LoopType::Restart;
    bool unscaled_ = false;
    TweenId id_;
    Object* target_ = nullptr;
    std::shared_ptr<LifeBlock> targetLife_;
    std::function<void()> onComplete_;

    bool active_ = true;
    bool paused_ = false;
    bool started_ = false;
    int64_t lastClock_;
    int64_t elapsed_ = 0;  // since creation, delay included
    int64_t loopsPassed_ = 0;
};

}  // namespace engine
