#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/AsyncOperation.h"
#include "engine/core/BlockPool.h"

namespace engine {

// What a suspended routine waits for. Kept in the routine's frame, so one prepared
// wait object can be awaited by many routines and many times.
struct RoutineWait {
    enum class Kind { None, NextFrame, GameTime, RealTime, FixedUpdate, Until, Async, Routine };
    Kind kind = Kind::None;
    int64_t deadline = 0;    // microseconds of the scaled or unscaled clock
    int64_t sinceFrame = 0;  // the frame the wait began; it can end on a later frame only
    int64_t sinceFixedStep = 0;
    std::function<bool()> until;
    std::shared_ptr<AsyncOperation> operation;
    uint64_t routineId = 0;
};

// The return type of a routine:  engine::Routine IeFlash() { co_await WaitForSeconds(1); }
// Started with Component::StartCoroutine, which owns it from then on.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        static void* operator new(std::size_t size) { return BlockPool::Allocate(size); }
        static void operator delete(void* frame) noexcept { BlockPool::Release(frame); }
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }
    explicit operator bool() const { return static_cast<bool>(handle_); }

private:
    Handle handle_;
};

// A started routine. Trivially destructible, so it can sit inside a co_await:
//   Coroutine c = StartCoroutine(IeCharge()); co_await c;
struct Coroutine {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// ---- Waits. Each is trivially destructible (see the note on g++ 12 in the design). ----

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Game time: stands still at time scale 0.
struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes right after the next fixed step's physics.
struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Checked once per frame from the next frame on. Holds only a reference: name the
// predicate first, then wait:  auto ready = [this] { return loaded; }; co_await WaitUntil(ready);
class WaitUntil {
public:
    template <class F>
    explicit WaitUntil(const F& predicate)
        : target_(&predicate), copy_([](const void* p) { return std::function<bool()>(*static_cast<const F*>(p)); }) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}

private:
    const void* target_;
    std::function<bool()> (*copy_)(const void*);
};

// Waits for an asynchronous operation; a finished one does not suspend.
struct WaitFor {
    AsyncOperation* operation;
    explicit WaitFor(AsyncOperation& op) : operation(&op) {}
    bool await_ready() const noexcept { return operation->isDone(); }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

}  // namespace engine
