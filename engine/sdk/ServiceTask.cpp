/*
 * Keeps a task's status and waiting continuations under one mutex, and hands each continuation to
 * the runner once the task has ended.
 */
#include "engine/sdk/ServiceTask.h"

namespace engine {

TaskStatus ServiceTask::status() const {
    std::lock_guard lock(mutex_);
    return status_;
}

void ServiceTask::ContinueWith(Continuation continuation) {
    {
        std::lock_guard lock(mutex_);
        if (status_ == TaskStatus::Running) {
            continuations_.push_back(std::move(continuation));
            return;
        }
    }
    // Run after the lock is released, because the continuation may call status() or result(),
    // which take the same non-recursive mutex.
    runner_([this, continuation = std::move(continuation)] { continuation(*this); });
}

void ServiceTask::End(TaskStatus status) {
    std::vector<Continuation> continuations;
    {
        std::lock_guard lock(mutex_);
        if (status_ != TaskStatus::Running || status == TaskStatus::Running) return;
        status_ = status;
        continuations.swap(continuations_);
    }
    for (auto& continuation : continuations) {
        runner_([this, &continuation] { continuation(*this); });
    }
}

}  // namespace engine
