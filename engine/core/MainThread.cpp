#include "engine/core/MainThread.h"

#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Time.h"

namespace engine {
namespace {

struct Delayed {
    int64_t frame;
    MainThread::Task task;
};

struct Queues {
    Queues() {
        delayed.reserve(kCallsKept);
        due.reserve(kCallsKept);
    }
    static constexpr size_t kCallsKept = 32;  // room for the delayed calls of a busy frame
    std::mutex mutex;
    std::vector<MainThread::Task> posted;
    std::vector<Delayed> delayed;       // main thread only
    std::vector<MainThread::Task> due;  // main thread only, kept across frames
    std::thread::id mainThread = std::this_thread::get_id();
};

Queues& State() {
    static Queues queues;
    return queues;
}

}  // namespace

void MainThread::Post(Task task) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.posted.push_back(std::move(task));
}

void MainThread::CallAfterFrames(int frames, Task task) {
    State().delayed.push_back({Time::frameCount() + (frames < 0 ? 0 : frames), std::move(task)});
}

void MainThread::RunDue() {
    auto& state = State();
    std::vector<Task> posted;
    {
        std::lock_guard lock(state.mutex);
        posted.swap(state.posted);
    }
    for (auto& task : posted) task();

    // Calls due this frame, in the order they were asked for; a call may ask for more.
    // The list is kept across frames (taken out while it runs, should a call run a frame).
    std::vector<Task> due;
    due.swap(state.due);
    auto& delayed = state.delayed;
    for (size_t i = 0; i < delayed.size();) {
        if (delayed[i].frame <= Time::frameCount()) {
            due.push_back(std::move(delayed[i].task));
            delayed.erase(delayed.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    for (auto& task : due) task();
    due.clear();
    if (state.due.capacity() == 0) state.due.swap(due);
}

bool MainThread::IsMainThread() { return std::this_thread::get_id() == State().mainThread; }

void MainThread::Reset() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.posted.clear();
    state.delayed.clear();
    state.mainThread = std::this_thread::get_id();
}

}  // namespace engine
