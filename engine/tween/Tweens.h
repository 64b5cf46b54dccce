#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenValue.h"

namespace engine {

// The tween system. Tweens advance in the frame's tween phase, in the order they were
// started; a tween started during a frame counts time from that moment. Scaled tweens
// stand still at time scale 0, unscaled ones (SetUpdate(true)) go on. The engine's
// Reset ends every tween.
class Tweens {
public:
    // A value reached through a getter and a setter; no target unless one is set.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
    static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);

    // Each stops the matching tweens without completing them and returns how many.
    static int Kill(int id);
    static int Kill(const std::string& id);
    // Every tween whose target is this object.
    static int Kill(const Object* target);
    static int KillAll();

    // For the shortcuts: runs a value over duration seconds, tied to target. Emplace builds
    // the value inside a pooled core, so a steady game starts tweens without allocating.
    static Tween Start(std::unique_ptr<TweenValue> value, float duration, Object* target);
    template <class Value, class... Args>
    static Tween Emplace(float duration, Object* target, Args&&... args) {
        TweenCore& core = Acquire(duration, target);
        core.EmplaceValue<Value>(std::forward<Args>(args)...);
        return Tween(&core);
    }

private:
    // A core from the pool, begun and queued to run; its value is still to be given.
    static TweenCore& Acquire(float duration, Object* target);
    static void Run();
};

}  // namespace engine
