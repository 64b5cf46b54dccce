#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Easing.h"
#include "engine/core/InlineFunction.h"
#include "engine/core/InternedText.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenValue.h"

namespace engine {

enum class LoopType {
    Restart,  // every loop runs from the start value to the end value
    Yoyo,     // loops alternate: start to end, end to start, ...
};

// Large enough for the captures the game's completions take (a Ref and a colour).
using TweenCallback = InlineFunction<void(), 48>;

// One tween: its settings and its clock. Time is kept in integer microseconds of the
// scaled or the unscaled clock, so loop boundaries fall exactly. The tween system keeps
// cores in a pool: Begin makes a core a fresh tween, Release ends its use and moves its
// generation on, so that a handle to the old tween no longer reaches it.
class TweenCore {
public:
    TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    ~TweenCore() { DestroyValue(); }

    // Starts the core over as a new tween; its value is given next, by one of the two below.
    void Begin(int64_t durationMicros, Object* target);
    // Builds the value inside the core when it fits, on the heap otherwise.
    template <class Value, class... Args>
    void EmplaceValue(Args&&... args) {
        DestroyValue();
        if constexpr (sizeof(Value) <= kValueCapacity && alignof(Value) <= alignof(std::max_align_t)) {
            value_ = ::new (static_cast<void*>(valueBuffer_)) Value(std::forward<Args>(args)...);
            valueInline_ = true;
        } else {
            value_ = new Value(std::forward<Args>(args)...);
        }
    }
    void AdoptValue(std::unique_ptr<TweenValue> value);
    // Drops what the tween held (value, completion, target) and invalidates its handles.
    void Release();
    uint32_t generation() const { return generation_; }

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
    bool HasId(int id) const { return idKind_ == IdKind::Int && intId_ == id; }
    bool HasId(std::string_view id) const { return idKind_ == IdKind::String && *stringId_ == id; }
    void SetId(int id);
    void SetId(std::string_view id);  // interned: ids are a few names
    void SetDelay(int64_t micros) { delayMicros_ = micros; }
    void SetEase(Ease ease) { ease_ = ease; }
    void SetLoops(int loops, LoopType type);
    void SetUnscaled(bool unscaled);
    void SetOnComplete(TweenCallback callback) { onComplete_ = std::move(callback); }

private:
    static constexpr std::size_t kValueCapacity = 128;
    enum class IdKind { None, Int, String };

    int64_t ClockNow() const;
    bool TargetGone() const { return targetLife_ && !targetLife_->alive; }
    void Startup(bool from);
    // The value at the end of loop index (0-based).
    void ApplyLoopEnd(int64_t loop);
    void Finish();
    void DestroyValue();

    alignas(std::max_align_t) unsigned char valueBuffer_[kValueCapacity];
    TweenValue* value_ = nullptr;
    bool valueInline_ = false;
    uint32_t generation_ = 0;

    int64_t durationMicros_ = 0;
    int64_t delayMicros_ = 0;
    Ease ease_ = Ease::OutQuad;
    int loops_ = 1;  // -1: infinite
    LoopType loopType_ = LoopType::Restart;
    bool unscaled_ = false;
    IdKind idKind_ = IdKind::None;
    int intId_ = 0;
    const std::string* stringId_ = nullptr;
    Object* target_ = nullptr;
    std::shared_ptr<LifeBlock> targetLife_;
    TweenCallback onComplete_;

    bool active_ = false;
    bool paused_ = false;
    bool started_ = false;
    int64_t lastClock_ = 0;
    int64_t elapsed_ = 0;  // since creation, delay included
    int64_t loopsPassed_ = 0;
};

}  // namespace engine
