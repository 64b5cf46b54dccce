#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

enum class TaskStatus { Running, Completed, Cancelled, Faulted };

// The end of a service operation, as the remote services report it: the task ends once,
// completed, cancelled or faulted, and then runs its continuations in the order they were
// attached. Where a continuation runs is the service's choice: its runner runs each one,
// on whichever thread it picks, before it returns.
class ServiceTask {
public:
    using Runner = std::function<void(std::function<void()>)>;
    using Continuation = std::function<void(const ServiceTask&)>;

    explicit ServiceTask(Runner runner) : runner_(std::move(runner)) {}
    virtual ~ServiceTask() = default;
    ServiceTask(const ServiceTask&) = delete;
    ServiceTask& operator=(const ServiceTask&) = delete;

    TaskStatus status() const;
    bool isDone() const { return status() != TaskStatus::Running; }

    // Attached to a task that has already ended, the continuation runs at once.
    void ContinueWith(Continuation continuation);

    // Service side; a second end is ignored.
    void End(TaskStatus status);

protected:
    mutable std::mutex mutex_;

private:
    Runner runner_;
    TaskStatus status_ = TaskStatus::Running;
    std::vector<Continuation> continuations_;
};

// A task with a result; the result is the type's empty value unless the task completed.
template <class T>
class ServiceTaskOf : public ServiceTask {
public:
    using ServiceTask::ServiceTask;

    T result() const {
        std::lock_guard lock(mutex_);
        return result_;
    }

    void ContinueWith(std::function<void(const ServiceTaskOf&)> continuation) {
        ServiceTask::ContinueWith([continuation = std::move(continuation)](const ServiceTask& task) {
            continuation(static_cast<const ServiceTaskOf&>(task));
        });
    }

    void Complete(T result) {
        {
            std::lock_guard lock(mutex_);
            result_ = std::move(result);
        }
        End(TaskStatus::Completed);
    }

private:
    T result_{};
};

}  // namespace engine
