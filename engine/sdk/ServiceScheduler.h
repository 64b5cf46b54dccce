#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/MainThread.h"

namespace engine {

// A delay in frames, drawn from [minFrames, maxFrames] by the engine's generator. A fixed
// delay (min == max) draws nothing, so it leaves the game's random sequence alone.
struct FrameDelay {
    int minFrames = 1;
    int maxFrames = 1;

    int Draw() const;
};

// When the service stand-ins deliver: always on the main thread, at the end of a frame that
// the seed and the virtual clock decide, never when some thread happens to get there.
class ServiceScheduler {
public:
    // Runs the task at the end of the frame the drawn delay names (0 = the end of this frame
    // when called before the frame's end step). Off the main thread the request is handed
    // over: the main thread takes it up (draw included) as soon as the worker it waits for
    // has finished, or else at the next frame's end step.
    static void After(FrameDelay delay, MainThread::Task task);

    // Main thread: runs the task on a worker thread of its own and waits for it, then takes
    // up what the worker handed over, in the order it asked. Waiting keeps a run repeatable
    // and leaves no thread behind for a reset; the task still runs off the main thread, so
    // whatever it writes must be published whole.
    static void RunOnWorker(std::function<void()> task);

    static void Reset();

    // For a recording of a session and its replay: told, as each scheduled task runs, its
    // number (from 1, in the order the tasks were scheduled; a reset starts again).
    static void SetCompletionObserver(std::function<void(uint64_t completion)> observer);

private:
    static void TakeUpHandedOver();
};

}  // namespace engine
