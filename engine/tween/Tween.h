#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Easing.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// A handle to a running tween; settings chain:
//   DOMove(transform, end, 0.3f).SetEase(Ease::Linear).SetUpdate(true).OnComplete(done);
// The tween itself is owned by the tween system and lives on with its target, not with
// this handle or the routine that started it: it ends by itself, without completing,
// when its target is destroyed, and keeps running while the target is inactive. Once
// the tween has ended every call on the handle does nothing and IsActive is false.
class Tween {
public:
    Tween() = default;
    explicit Tween(TweenCore* core) : core_(core), generation_(core ? core->generation() : 0) {}

    // Waits this long, on the tween's own clock, before the first loop starts; the start
    // value is read when the delay has passed.
    Tween& SetDelay(float seconds);
    // OutQuad unless set.
    Tween& SetEase(Ease ease);
    // loops < 0 repeats forever; 0 and 1 both play once.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // true: runs on unscaled time, so it goes on while the time scale is 0.
    Tween& SetUpdate(bool unscaled);
    Tween& SetId(int id);
    Tween& SetId(std::string_view id);
    // Ties the tween to an object: it ends when the object is destroyed, and
    // Tweens::Kill(object) stops it. Shortcuts set their target themselves.
    Tween& SetTarget(Object* target);
    // Called once, after the last loop, and by Complete; never by a kill.
    Tween& OnComplete(TweenCallback callback);
    // Runs from the given value to the current one, and shows the given value at once.
    Tween& From();

    // Jumps to the end of the last loop and calls the completion; does nothing to a
    // tween that loops forever.
    void Complete();
    // Stops where it is; no completion.
    void Kill();
    void Pause();
    void Play();

    bool IsActive() const;
    bool IsPlaying() const;

private:
    TweenCore* Core() const;

    TweenCore* core_ = nullptr;  // the pool's cores are never freed
    uint32_t generation_ = 0;
};

}  // namespace engine
