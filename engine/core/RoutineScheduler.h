#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;

// Runs every started routine. Routines resume in the order they were started; one
// started during a frame first resumes on the next frame.
class RoutineScheduler {
public:
    static Coroutine Start(Component& owner, Routine routine, std::string_view invokeName = {});
    static void Stop(Coroutine c);
    static void StopAll(const Component& owner);
    static void StopInvokes(const Component& owner, const std::string& name);  // empty name: all
    static bool IsInvoking(const Component& owner, const std::string& name);
    static bool IsRunning(uint64_t id);

    static void ResumeFrameWaits();  // the frame's routine step
    static void ResumeFixedWaits();  // after each fixed step's physics
    static int64_t fixedStepCount();
    static void CountFixedStep();
    static size_t Count();
    static void Reset();

private:
    struct Entry {
        uint64_t id;
        const Component* owner;
        Routine::Handle handle;
        std::string invokeName;
        bool running = false;
        bool stopRequested = false;
        bool finished = false;
    };
    // Entries sit behind pointers, since a routine may start another while its own entry is
    // in use; finished ones are kept as spares for the next start.
    static std::vector<std::unique_ptr<Entry>>& Entries();
    static std::vector<std::unique_ptr<Entry>>& Spares();
    static void Step(Entry& entry);
    static void ResumeWaits(bool fixedPass);
    template <class Match>
    static void StopWhere(const Match& match);
    static void Finish(Entry& entry);
    static void Compact();
    static bool Ready(Entry& entry, bool fixedPass);
    static bool WaitIsOver(const RoutineWait& wait, bool fixedPass);
};

}  // namespace engine
