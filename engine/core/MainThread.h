#pragma once

#include <cstdint>

#include "engine/core/InlineFunction.h"

namespace engine {

// Work handed to the main thread. Any thread may Post; the frame's last step runs
// what was posted, in posting order. CallAfterFrames is main-thread only and runs
// a call at the end of a later frame (1 = the end of the next frame).
class MainThread {
public:
    // Room for a capture of a few handles and a key, so that a queued call does not allocate.
    using Task = InlineFunction<void(), 64>;

    static void Post(Task task);
    static void CallAfterFrames(int frames, Task task);

    // Runs what is due at the end of this frame; called by the engine.
    static void RunDue();
    static bool IsMainThread();
    static void Reset();
};

}  // namespace engine
