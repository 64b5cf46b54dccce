/*
 * Runs coroutines cooperatively: Start takes over a routine's frame and runs it to its first wait,
 * each wait is written into the promise, and ResumeWaits later tests it and steps the routine on.
 * A routine that ends while others are being resumed or stopped is only marked finished; Compact
 * moves it to the spares once ResumeDepth is back to 0. Entries sit behind unique_ptr, so a
 * reference to one survives growth of the list.
 */
#include "engine/core/RoutineScheduler.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
uint64_t& NextId() {
    // Starts at 1 because id 0 marks an empty Coroutine.
    static uint64_t next = 1;
    return next;
}
int64_t& FixedSteps() {
    static int64_t steps = 0;
    return steps;
}
// Above 0 while a routine is being resumed or the list is being walked; Finish and StopWhere then
// leave compaction to the outer call.
int& ResumeDepth() {
    static int depth = 0;
    return depth;
}
}  // namespace

std::vector<std::unique_ptr<RoutineScheduler::Entry>>& RoutineScheduler::Entries() {
    static std::vector<std::unique_ptr<Entry>> entries;
    return entries;
}

std::vector<std::unique_ptr<RoutineScheduler::Entry>>& RoutineScheduler::Spares() {
    static std::vector<std::unique_ptr<Entry>> spares;
    return spares;
}

Coroutine RoutineScheduler::Start(Component& owner, Routine routine, std::string_view invokeName) {
    if (!routine) return {};
    auto& spares = Spares();
    if (spares.empty()) {
        // A new peak of routines makes a batch of entries, with room in both lists for
        // every entry made, so that the next few routines and their ends allocate nothing.
        constexpr size_t kEntriesPerBatch = 8;
        static size_t made = 0;
        made += kEntriesPerBatch;
        spares.reserve(made);
        Entries().reserve(made);
        for (size_t i = 0; i < kEntriesPerBatch; ++i) spares.push_back(std::make_unique<Entry>());
    }
    std::unique_ptr<Entry> entry = std::move(spares.back());
    spares.pop_back();
    entry->id = NextId()++;
    entry->owner = &owner;
    entry->handle = routine.Release();
    entry->invokeName.assign(invokeName);
    entry->running = false;
    entry->stopRequested = false;
    entry->finished = false;
    const uint64_t id = entry->id;
    Entry& ref = *entry;
    Entries().push_back(std::move(entry));
    Step(ref);  // may finish and free the entry
    // The id may belong to a routine that has already ended; IsRunning then says false and
    // awaiting it does not suspend.
    return Coroutine{id};
}

void RoutineScheduler::Step(Entry& entry) {
    // Drops the wait just ended, along with its condition or operation.
    entry.handle.promise().wait = RoutineWait{};
    entry.running = true;
    ++ResumeDepth();
    entry.handle.resume();
    --ResumeDepth();
    entry.running = false;
    // A stop asked for during the resume is carried out here, once the coroutine is suspended and
    // its frame may be destroyed.
    if (entry.handle.done() || entry.stopRequested) Finish(entry);
}

void RoutineScheduler::Finish(Entry& entry) {
    if (entry.finished) return;
    // Marked before the frame is destroyed, so a destructor that stops this same routine finds
    // nothing left to do.
    entry.finished = true;
    // Destroying the frame runs its locals' destructors, which may stop other routines.
    auto handle = entry.handle;
    entry.handle = {};
    if (handle) handle.destroy();
    if (ResumeDepth() == 0) Compact();
}

// Moves finished entries to the spares and closes the gaps without reordering: with the second of
// three finished, the third moves to slot 1. Routines therefore keep resuming in the order they
// were started.
void RoutineScheduler::Compact() {
    auto& entries = Entries();
    auto& spares = Spares();
    size_t kept = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i]->finished) {
            spares.push_back(std::move(entries[i]));
        } else {
            if (kept != i) entries[kept] = std::move(entries[i]);
            ++kept;
        }
    }
    entries.resize(kept);
}

void RoutineScheduler::Stop(Coroutine c) {
    if (!c) return;
    for (auto& entry : Entries()) {
        if (entry->id != c.id || entry->finished) continue;
        // A routine that stops itself ends at its next wait.
        if (entry->running) {
            entry->stopRequested = true;
        } else {
            Finish(*entry);
        }
        return;
    }
}

template <class Match>
void RoutineScheduler::StopWhere(const Match& match) {
    // Walked by index because destructors run by Finish may start routines and so grow the list.
    auto& entries = Entries();
    for (size_t i = 0; i < entries.size(); ++i) {
        Entry& entry = *entries[i];
        if (entry.finished || !match(entry)) continue;
        // A routine that stops itself ends at its next wait.
        if (entry.running) {
            entry.stopRequested = true;
        } else {
            // Holds off the compaction in Finish, which would shift entries under this loop.
            ++ResumeDepth();
            Finish(entry);
            --ResumeDepth();
        }
    }
    if (ResumeDepth() == 0) Compact();
}

void RoutineScheduler::StopAll(const Component& owner) {
    StopWhere([&](const Entry& entry) { return entry.owner == &owner; });
}

// An empty name matches all of the owner's invokes; routines started without an invoke name are
// left alone.
void RoutineScheduler::StopInvokes(const Component& owner, const std::string& name) {
    StopWhere([&](const Entry& entry) {
        return entry.owner == &owner && !entry.invokeName.empty() && (name.empty() || entry.invokeName == name);
    });
}

bool RoutineScheduler::IsInvoking(const Component& owner, const std::string& name) {
    for (const auto& entry : Entries()) {
        if (entry->owner == &owner && !entry->finished && !entry->invokeName.empty() &&
            (name.empty() || entry->invokeName == name))
            return true;
    }
    return false;
}

// Ids are not reused, so one that is not in the list, 0 included, counts as ended.
bool RoutineScheduler::IsRunning(uint64_t id) {
    for (const auto& entry : Entries()) {
        if (entry->id == id) return !entry->finished;
    }
    return false;
}

bool RoutineScheduler::Ready(Entry& entry, bool fixedPass) {
    // A condition may stop its own routine, for one by deactivating the owner; the frame
    // holding the condition must outlive it, so such a stop takes effect once it returns.
    entry.running = true;
    const bool over = WaitIsOver(entry.handle.promise().wait, fixedPass);
    entry.running = false;
    if (entry.stopRequested) {
        Finish(entry);
        // The frame is gone, so the caller must not step this entry.
        return false;
    }
    return over;
}

bool RoutineScheduler::WaitIsOver(const RoutineWait& wait, bool fixedPass) {
    using K = RoutineWait::Kind;
    // A wait begun at count 5 ends once the count is 6, so CountFixedStep has to run before
    // ResumeFixedWaits for that step to count.
    if (fixedPass) return wait.kind == K::FixedUpdate && FixedSteps() > wait.sinceFixedStep;
    if (wait.kind == K::FixedUpdate) return false;
    // Even a wait of 0 seconds begun in frame 10 ends in frame 11 at the earliest.
    if (Time::frameCount() <= wait.sinceFrame) return false;
    switch (wait.kind) {
        case K::None:
        case K::NextFrame:
            return true;
        case K::GameTime:
            return Time::scaledMicros() >= wait.deadline;
        case K::RealTime:
            return Time::unscaledMicros() >= wait.deadline;
        case K::Until:
            return !wait.until || wait.until();
        case K::Async:
            return !wait.operation || wait.operation->isDone();
        case K::Routine:
            // A routine waiting on one it started comes earlier in the list, so when that one ends
            // during a frame pass, the waiter goes on in a later pass.
            return !IsRunning(wait.routineId);
        case K::FixedUpdate:
            return false;
    }
    return true;
}

void RoutineScheduler::ResumeWaits(bool fixedPass) {
    auto& entries = Entries();
    // Routines started during the pass lie beyond this count; Start has already run them to their
    // first wait.
    const size_t count = entries.size();
    ++ResumeDepth();
    for (size_t i = 0; i < count && i < entries.size(); ++i) {
        Entry& entry = *entries[i];
        // An entry is running here if the pass was called from inside that routine.
        if (entry.finished || entry.running) continue;
        if (Ready(entry, fixedPass)) Step(entry);
    }
    --ResumeDepth();
    Compact();
}

void RoutineScheduler::ResumeFrameWaits() { ResumeWaits(false); }

void RoutineScheduler::ResumeFixedWaits() { ResumeWaits(true); }

int64_t RoutineScheduler::fixedStepCount() { return FixedSteps(); }
void RoutineScheduler::CountFixedStep() { ++FixedSteps(); }

size_t RoutineScheduler::Count() {
    size_t n = 0;
    for (const auto& entry : Entries()) n += entry->finished ? 0 : 1;
    return n;
}

void RoutineScheduler::Reset() {
    auto& entries = Entries();
    ++ResumeDepth();
    // The size is read anew each turn, so routines started by a destructor are ended too. Ids keep
    // counting across a reset, so an old Coroutine cannot match a new routine.
    for (size_t i = 0; i < entries.size(); ++i) Finish(*entries[i]);
    --ResumeDepth();
    Compact();
    FixedSteps() = 0;
}

// ---- awaitables ----

void Routine::promise_type::unhandled_exception() {
    Log::Error("a routine threw; game logic must not throw");
    // Since no exception leaves resume(), Step can restore the running flag and the depth without
    // guards.
    std::terminate();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    // Empty after Release, so a frame handed to Start is destroyed by the scheduler alone.
    if (handle_) handle_.destroy();
}

namespace {
// Overwrites the whole wait, so nothing of an earlier one remains, and notes the frame and fixed
// step that WaitIsOver compares against.
RoutineWait& Begin(Routine::Handle h, RoutineWait::Kind kind) {
    RoutineWait& wait = h.promise().wait;
    wait = RoutineWait{};
    wait.kind = kind;
    wait.sinceFrame = Time::frameCount();
    wait.sinceFixedStep = FixedSteps();
    return wait;
}
}  // namespace

bool Coroutine::await_ready() const noexcept { return !RoutineScheduler::IsRunning(id); }
void Coroutine::await_suspend(Routine::Handle h) const noexcept { Begin(h, RoutineWait::Kind::Routine).routineId = id; }

void NextFrame::await_suspend(Routine::Handle h) const noexcept { Begin(h, RoutineWait::Kind::NextFrame); }

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
    Begin(h, RoutineWait::Kind::GameTime).deadline = MicrosAfter(Time::scaledMicros(), seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const noexcept {
    Begin(h, RoutineWait::Kind::RealTime).deadline = MicrosAfter(Time::unscaledMicros(), seconds);
}

void WaitForFixedUpdate::await_suspend(Routine::Handle h) const noexcept { Begin(h, RoutineWait::Kind::FixedUpdate); }

// The condition is copied into the routine's frame here, so the WaitUntil may go away; whatever it
// captured by reference must outlast the wait.
void WaitUntil::await_suspend(Routine::Handle h) const { Begin(h, RoutineWait::Kind::Until).until = copy_(target_); }

void WaitFor::await_suspend(Routine::Handle h) const noexcept {
    // Shares ownership so that the operation lives as long as the wait. It must already be held by
    // a shared_ptr: otherwise shared_from_this throws, which ends the program in a noexcept
    // function.
    Begin(h, RoutineWait::Kind::Async).operation = operation->shared_from_this();
}

}  // namespace engine
