#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class Clock;

// One frame, in this order: input; fixed steps of 0.02 s game time (FixedUpdate,
// physics, fixed-step waits); Update; routines; animation; tweens; LateUpdate; then
// deferred destruction, scene activation and work queued for the main thread.
class Engine {
public:
    enum class Phase { Input, Physics, Animation, Tweens, EndOfFrame };

    // Facilities hook into the frame by name; setting a name again replaces its hook and
    // an empty hook removes it. A hook set or removed while its phase runs takes effect
    // the next time that phase runs. Hooks survive Reset.
    static void SetHook(Phase phase, const std::string& name, std::function<void()> hook);

    static void Tick(int64_t realDeltaMicros);
    static void Tick(Clock& clock);
    static void TickSeconds(double realDeltaSeconds);

    // Destroys every object (with their callbacks), stops every routine, and puts time,
    // randomness, scenes, assets, the log and every static registry back to their start.
    // Facilities put their own state back through reset hooks.
    static void Reset(uint32_t seed = 0);
};

}  // namespace engine
