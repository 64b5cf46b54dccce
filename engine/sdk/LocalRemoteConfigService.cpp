/*
 * Imitates a remote configuration service with tasks that end some frames after they are asked
 * for. Each asynchronous call creates a task, records itself, and schedules a step that changes
 * the state under mutex_ and then ends the task with the lock released. Values move in stages,
 * from serverValues_ to fetched_ by a fetch and on to active_ by an activation, and GetValue reads
 * only active_ and the defaults. The mutex is needed because continuations may run on worker
 * threads and call back into the service.
 */
#include "engine/sdk/LocalRemoteConfigService.h"

#include "engine/core/MainThread.h"
#include "engine/core/Time.h"

namespace engine {

LocalRemoteConfigService::LocalRemoteConfigService() { Reset(); }

// The task receives a callback into this service for running its continuations, so the service
// must outlive the tasks it hands out.
template <class Task>
std::shared_ptr<Task> LocalRemoteConfigService::NewTask() {
    return std::make_shared<Task>(
        [this](std::function<void()> continuation) { RunContinuation(std::move(continuation)); });
}

// The delay is read under the same lock and fixed at the time of the request; a later
// SetFetchDelay or SetTaskDelay does not move a task already scheduled.
FrameDelay LocalRemoteConfigService::Record(ConfigCall call, bool isFetch) {
    std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
    return isFetch ? fetchDelay_ : taskDelay_;
}

void LocalRemoteConfigService::RunContinuation(std::function<void()> continuation) {
    // Off the main thread only a continuation attached to a task that has already ended gets
    // here; it runs at once on the thread that attached it.
    ContinuationMode mode;
    {
        // The mode is copied so that the lock is free while the continuation runs. A continuation
        // that calls GetValue or FetchAsync locks mutex_ itself, and a std::mutex held here would
        // block it for good.
        std::lock_guard lock(mutex_);
        mode = mode_;
    }
    if (mode == ContinuationMode::MainThread || !MainThread::IsMainThread()) {
        continuation();
    } else {
        ServiceScheduler::RunOnWorker(std::move(continuation));
    }
}

std::shared_ptr<ServiceTaskOf<DependencyStatus>> LocalRemoteConfigService::CheckAndFixDependenciesAsync() {
    auto task = NewTask<ServiceTaskOf<DependencyStatus>>();
    const FrameDelay delay = Record({ConfigCall::Kind::CheckDependencies, {}, {}}, false);
    ServiceScheduler::After(delay, [this, task] {
        DependencyStatus status;
        {
            std::lock_guard lock(mutex_);
            status = dependencyStatus_;
        }
        task->Complete(status);
    });
    return task;
}

std::shared_ptr<ServiceTask> LocalRemoteConfigService::SetDefaultsAsync(std::map<std::string, ConfigValue> defaults) {
    auto task = NewTask<ServiceTask>();
    // The record takes its own copy of the defaults, so this must come before they are moved into
    // the callback below.
    const FrameDelay delay = Record({ConfigCall::Kind::SetDefaults, {}, defaults}, false);
    ServiceScheduler::After(delay, [this, task, defaults = std::move(defaults)] {
        {
            std::lock_guard lock(mutex_);
            // Replaces the whole map: a key set by an earlier call and absent from this one loses
            // its default.
            defaults_ = defaults;
        }
        task->End(TaskStatus::Completed);
    });
    return task;
}

std::shared_ptr<ServiceTask> LocalRemoteConfigService::FetchAsync(std::chrono::seconds cacheExpiration) {
    auto task = NewTask<ServiceTask>();
    const FrameDelay delay = Record({ConfigCall::Kind::Fetch, cacheExpiration, {}}, true);
    // Cache age and outcome are judged when the delay ends, not when the game asks.
    ServiceScheduler::After(delay, [this, task, cacheExpiration] { task->End(EndFetch(cacheExpiration)); });
    return task;
}

TaskStatus LocalRemoteConfigService::EndFetch(std::chrono::seconds cacheExpiration) {
    std::lock_guard lock(mutex_);
    const int64_t now = Time::unscaledMicros();
    const int64_t cacheMicros = std::chrono::duration_cast<std::chrono::microseconds>(cacheExpiration).count();
    // A recent success answers without consulting the steered outcome. With an expiration of 3600
    // s and a success 600 s ago, 600,000,000 is below 3,600,000,000, so the cached values stand;
    // an expiration of 0 fails the test even at the same instant. fetchedOnce_ keeps an unset
    // fetch time from counting as a success.
    if (fetchedOnce_ && now - info_.fetchTimeMicros < cacheMicros) {
        info_.lastFetchStatus = LastFetchStatus::Success;
        info_.lastFetchFailureReason = FetchFailureReason::None;
        return TaskStatus::Completed;
    }
    switch (fetchOutcome_) {
        case FetchOutcome::Success:
            // A snapshot: a later SetServerValues reaches the game only through another fetch and
            // activation.
            fetched_ = serverValues_;
            fetchedNotActive_ = true;
            fetchedOnce_ = true;
            info_.lastFetchStatus = LastFetchStatus::Success;
            info_.lastFetchFailureReason = FetchFailureReason::None;
            info_.fetchTimeMicros = now;
            return TaskStatus::Completed;
        case FetchOutcome::Failure:
            info_.lastFetchStatus = LastFetchStatus::Failure;
            info_.lastFetchFailureReason = FetchFailureReason::Error;
            return TaskStatus::Faulted;
        // Values and fetch time stay as the last success left them. With the default window of one
        // hour the end time is now plus 3,600,000,000 microseconds.
        case FetchOutcome::Throttled:
            info_.lastFetchStatus = LastFetchStatus::Failure;
            info_.lastFetchFailureReason = FetchFailureReason::Throttled;
            info_.throttledEndTimeMicros =
                now + std::chrono::duration_cast<std::chrono::microseconds>(throttleWindow_).count();
            return TaskStatus::Faulted;
        case FetchOutcome::Pending:
            info_.lastFetchStatus = LastFetchStatus::Pending;
            info_.lastFetchFailureReason = FetchFailureReason::None;
            return TaskStatus::Completed;
        case FetchOutcome::Cancelled:
            return TaskStatus::Cancelled;
    }
    // Reached only if fetchOutcome_ holds none of the listed values.
    return TaskStatus::Faulted;
}

std::shared_ptr<ServiceTaskOf<bool>> LocalRemoteConfigService::ActivateAsync() {
    auto task = NewTask<ServiceTaskOf<bool>>();
    const FrameDelay delay = Record({ConfigCall::Kind::Activate, {}, {}}, false);
    ServiceScheduler::After(delay, [this, task] {
        bool activated;
        {
            std::lock_guard lock(mutex_);
            activated = fetchedNotActive_;
            if (activated) active_ = fetched_;
            // Cleared so that one fetch is activated once: a second activation with no new fetch
            // in between yields false and leaves active_ as it is.
            fetchedNotActive_ = false;
        }
        task->Complete(activated);
    });
    return task;
}

ConfigInfo LocalRemoteConfigService::Info() const {
    std::lock_guard lock(mutex_);
    return info_;
}

// Activated values win over defaults, and a key found in neither gives an empty value marked
// Static. With a default of 5 and a fetched 7, the answer stays 5 until the activation ends, then
// becomes 7.
ConfigValue LocalRemoteConfigService::GetValue(const std::string& key) const {
    std::lock_guard lock(mutex_);
    if (auto it = active_.find(key); it != active_.end()) return it->second.As(key, ValueSource::Remote);
    if (auto it = defaults_.find(key); it != defaults_.end()) return it->second.As(key, ValueSource::Default);
    return ConfigValue().As(key, ValueSource::Static);
}

void LocalRemoteConfigService::SetContinuationMode(ContinuationMode mode) {
    std::lock_guard lock(mutex_);
    mode_ = mode;
}

void LocalRemoteConfigService::SetDependencyStatus(DependencyStatus status) {
    std::lock_guard lock(mutex_);
    dependencyStatus_ = status;
}

void LocalRemoteConfigService::SetServerValues(std::map<std::string, ConfigValue> values) {
    std::lock_guard lock(mutex_);
    serverValues_ = std::move(values);
}

void LocalRemoteConfigService::SetFetchOutcome(FetchOutcome outcome) {
    std::lock_guard lock(mutex_);
    fetchOutcome_ = outcome;
}

void LocalRemoteConfigService::SetThrottleWindow(std::chrono::seconds window) {
    std::lock_guard lock(mutex_);
    throttleWindow_ = window;
}

void LocalRemoteConfigService::SetFetchDelay(FrameDelay delay) {
    std::lock_guard lock(mutex_);
    fetchDelay_ = delay;
}

void LocalRemoteConfigService::SetTaskDelay(FrameDelay delay) {
    std::lock_guard lock(mutex_);
    taskDelay_ = delay;
}

// Returned by value, since a worker may add a call while the caller is still reading.
std::vector<LocalRemoteConfigService::ConfigCall> LocalRemoteConfigService::calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

void LocalRemoteConfigService::Reset() {
    std::lock_guard lock(mutex_);
    mode_ = ContinuationMode::WorkerThread;
    dependencyStatus_ = DependencyStatus::Available;
    serverValues_.clear();
    fetchOutcome_ = FetchOutcome::Success;
    throttleWindow_ = std::chrono::hours(1);
    fetchDelay_ = {15, 60};
    taskDelay_ = {1, 5};
    defaults_.clear();
    fetched_.clear();
    active_.clear();
    fetchedNotActive_ = false;
    // Makes the next fetch consult the steered outcome whatever its cache expiration.
    fetchedOnce_ = false;
    info_ = {};
    calls_.clear();
}

}  // namespace engine
