#include "engine/tween/TweenCore.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void TweenCore::Begin(int64_t durationMicros, Object* target) {
    durationMicros_ = durationMicros;
    delayMicros_ = 0;
    ease_ = Ease::OutQuad;
    loops_ = 1;
    loopType_ = LoopType::Restart;
    unscaled_ = false;
    idKind_ = IdKind::None;
    active_ = true;
    paused_ = false;
    started_ = false;
    lastClock_ = ClockNow();
    elapsed_ = 0;
    loopsPassed_ = 0;
    SetTarget(target);
}

void TweenCore::AdoptValue(std::unique_ptr<TweenValue> value) {
    DestroyValue();
    value_ = value.release();
}

void TweenCore::DestroyValue() {
    if (!value_) return;
    if (valueInline_) {
        value_->~TweenValue();
    } else {
        delete value_;
    }
    value_ = nullptr;
    valueInline_ = false;
}

void TweenCore::Release() {
    active_ = false;
    DestroyValue();
    onComplete_ = nullptr;
    SetTarget(nullptr);
    ++generation_;
}

void TweenCore::SetId(int id) {
    idKind_ = IdKind::Int;
    intId_ = id;
}

void TweenCore::SetId(std::string_view id) {
    idKind_ = IdKind::String;
    stringId_ = &InternText(id);
}

int64_t TweenCore::ClockNow() const { return unscaled_ ? Time::unscaledMicros() : Time::scaledMicros(); }

void TweenCore::SetTarget(Object* target) {
    target_ = target;
    targetLife_ = target ? target->lifeBlock() : nullptr;
}

void TweenCore::SetLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    loopType_ = type;
}

void TweenCore::SetUnscaled(bool unscaled) {
    if (unscaled == unscaled_) return;
    unscaled_ = unscaled;
    // Time passed on the other clock does not count.
    lastClock_ = ClockNow();
}

void TweenCore::Startup(bool from) {
    started_ = true;
    value_->Startup(from);
}

void TweenCore::From() {
    if (!active_ || TargetGone()) return;
    if (started_) {
        Log::Warning("Tween: From on a tween that has already started changes nothing");
        return;
    }
    Startup(true);
    value_->Apply(0.0f);
}

void TweenCore::Advance() {
    if (!active_) return;
    const int64_t now = ClockNow();
    const int64_t delta = now - lastClock_;
    lastClock_ = now;
    // The tween belongs to its target: once that is destroyed it ends, uncompleted.
    if (TargetGone()) {
        active_ = false;
        return;
    }
    if (paused_) return;
    elapsed_ += delta;
    if (elapsed_ < delayMicros_) return;
    if (!started_) Startup(false);
    if (durationMicros_ <= 0) {
        Finish();
        return;
    }
    const int64_t played = elapsed_ - delayMicros_;
    const int64_t loop = played / durationMicros_;
    const bool done = loops_ >= 0 && loop >= loops_;
    // Every loop end this frame went past is shown at its exact value before the
    // overshoot carries on into the next loop.
    const int64_t passed = done ? loops_ - 1 : loop;
    while (loopsPassed_ < passed) {
        ApplyLoopEnd(loopsPassed_);
        ++loopsPassed_;
        if (!active_) return;
    }
    if (done) {
        Finish();
        return;
    }
    const float progress =
        static_cast<float>(static_cast<double>(played - loop * durationMicros_) / static_cast<double>(durationMicros_));
    const bool backward = loopType_ == LoopType::Yoyo && loop % 2 == 1;
    value_->Apply(Easing::Evaluate(ease_, backward ? 1.0f - progress : progress));
}

void TweenCore::ApplyLoopEnd(int64_t loop) {
    value_->Apply(loopType_ == LoopType::Yoyo && loop % 2 == 1 ? 0.0f : 1.0f);
}

void TweenCore::Complete() {
    // An endless tween has no end to jump to.
    if (!active_ || loops_ < 0) return;
    if (TargetGone()) {
        active_ = false;
        return;
    }
    if (!started_) Startup(false);
    Finish();
}

void TweenCore::Finish() {
    ApplyLoopEnd(loops_ < 0 ? loopsPassed_ : loops_ - 1);
    if (!active_) return;  // the setter killed it
    active_ = false;
    // Taken out first: the callback may start tweens, kill this one or complete it again.
    TweenCallback callback = std::move(onComplete_);
    onComplete_ = nullptr;
    if (callback) callback();
}

}  // namespace engine
