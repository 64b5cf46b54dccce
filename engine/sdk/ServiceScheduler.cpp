/*
 * Delivers service tasks on the main thread after a drawn number of frames. A request made there
 * is scheduled at once; one made elsewhere waits in a mutex-guarded list, which the main thread
 * empties from a posted call or right after RunOnWorker joins its worker. Delays are drawn and
 * tasks numbered only at that scheduling step, so the count needs no lock.
 */
#include "engine/sdk/ServiceScheduler.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Random.h"

namespace engine {
namespace {

struct HandedOver {
    FrameDelay delay;
    MainThread::Task task;
};

struct HandOver {
    std::mutex mutex;
    std::vector<HandedOver> requests;
    // Main thread only.
    uint64_t scheduled = 0;
    std::function<void(uint64_t)> observer;
};

HandOver& State() {
    static HandOver state;
    return state;
}

void Schedule(FrameDelay delay, MainThread::Task task) {
    const uint64_t number = ++State().scheduled;
    if (State().observer) {
        // Told only while a recording or a replay runs, so that the wrap costs nothing otherwise.
        auto told = std::make_shared<MainThread::Task>(std::move(task));
        task = [told, number] {
            (*told)();
            // Looked up again when the task runs, since the observer may have been cleared after
            // the task was wrapped.
            if (State().observer) State().observer(number);
        };
    }
    MainThread::CallAfterFrames(delay.Draw(), std::move(task));
}

}  // namespace

int FrameDelay::Draw() const {
    // Puts the bounds in order first: {-2, -5} becomes 0 to 0 and {3, 1} becomes 3 to 3.
    const int low = std::max(0, minFrames);
    const int high = std::max(low, maxFrames);
    return low == high ? low : Random::RangeInclusive(low, high);
}

void ServiceScheduler::After(FrameDelay delay, MainThread::Task task) {
    if (MainThread::IsMainThread()) {
        Schedule(delay, std::move(task));
        return;
    }
    {
        auto& state = State();
        std::lock_guard lock(state.mutex);
        state.requests.push_back({delay, std::move(task)});
    }
    MainThread::Post([] { TakeUpHandedOver(); });
}

void ServiceScheduler::RunOnWorker(std::function<void()> task) {
    std::thread worker(std::move(task));
    worker.join();
    TakeUpHandedOver();
}

void ServiceScheduler::TakeUpHandedOver() {
    std::vector<HandedOver> requests;
    {
        auto& state = State();
        std::lock_guard lock(state.mutex);
        // Swapped out so that scheduling runs without the lock; a posted call that comes later
        // finds the list empty and does nothing.
        requests.swap(state.requests);
    }
    for (auto& request : requests) Schedule(request.delay, std::move(request.task));
}

void ServiceScheduler::Reset() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.requests.clear();
    state.scheduled = 0;
}

void ServiceScheduler::SetCompletionObserver(std::function<void(uint64_t)> observer) {
    State().observer = std::move(observer);
}

}  // namespace engine
