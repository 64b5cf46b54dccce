#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <vector>

#include "engine/sdk/RemoteConfigService.h"
#include "engine/sdk/ServiceScheduler.h"

namespace engine {

// Where the continuations of the remote-configuration tasks run.
// - WorkerThread, as the real service does: each continuation runs on a thread of its own.
//   The main thread starts it at the frame the stand-in chose and waits for it there, so a
//   run stays repeatable while the continuation still runs off the main thread.
// - MainThread, for the headless runner: the main thread runs each continuation itself at
//   the frame the stand-in chose.
// Both deliver on the same frames: what a worker asks of the services is taken up by the
// main thread as soon as that worker has finished.
enum class ContinuationMode { WorkerThread, MainThread };

// What the stand-in's server answers to a fetch that reaches it:
// - Success: task completed, status Success, the server's values fetched;
// - Failure: task faulted, status Failure (Error);
// - Throttled: task faulted, status Failure (Throttled), throttled until now + the window;
// - Pending: task completed while the status still reads Pending;
// - Cancelled: task cancelled, status unchanged.
enum class FetchOutcome { Success, Failure, Throttled, Pending, Cancelled };

// The remote-configuration service's local stand-in. Tests and settings install the
// server's values and steer the dependency check, fetch outcomes, delays and where
// continuations run; it records every operation the game asked for, in order. Each task
// ends on the main thread at the end of a frame its drawn delay names, and its effect
// (defaults set, values fetched or activated, fetch status) is in place before its
// continuations run.
class LocalRemoteConfigService final : public RemoteConfigService {
public:
    struct ConfigCall {
        enum class Kind { CheckDependencies, SetDefaults, Fetch, Activate };
        Kind kind = Kind::CheckDependencies;
        std::chrono::seconds cacheExpiration{0};      // fetch
        std::map<std::string, ConfigValue> defaults;  // set defaults
    };

    LocalRemoteConfigService();

    std::shared_ptr<ServiceTaskOf<DependencyStatus>> CheckAndFixDependenciesAsync() override;
    std::shared_ptr<ServiceTask> SetDefaultsAsync(std::map<std::string, ConfigValue> defaults) override;
    std::shared_ptr<ServiceTask> FetchAsync(std::chrono::seconds cacheExpiration) override;
    std::shared_ptr<ServiceTaskOf<bool>> ActivateAsync() override;
    ConfigInfo Info() const override;
    ConfigValue GetValue(const std::string& key) const override;

    // Steering. A change applies to every task that ends after it. Defaults: worker-thread
    // continuations, dependencies available, no server values, fetches succeed in 15-60
    // frames, other tasks end in 1-5 frames, a throttle lasts an hour.
    void SetContinuationMode(ContinuationMode mode);
    void SetDependencyStatus(DependencyStatus status);
    void SetServerValues(std::map<std::string, ConfigValue> values);
    void SetFetchOutcome(FetchOutcome outcome);
    void SetThrottleWindow(std::chrono::seconds window);
    void SetFetchDelay(FrameDelay delay);
    // The delay of every task but a fetch.
    void SetTaskDelay(FrameDelay delay);

    std::vector<ConfigCall> calls() const;

    void Reset();

private:
    template <class Task>
    std::shared_ptr<Task> NewTask();
    FrameDelay Record(ConfigCall call, bool isFetch);
    void RunContinuation(std::function<void()> continuation);
    TaskStatus EndFetch(std::chrono::seconds cacheExpiration);

    mutable std::mutex mutex_;
    ContinuationMode mode_ = ContinuationMode::WorkerThread;
    DependencyStatus dependencyStatus_ = DependencyStatus::Available;
    std::map<std::string, ConfigValue> serverValues_;
    FetchOutcome fetchOutcome_ = FetchOutcome::Success;
    std::chrono::seconds throttleWindow_{0};
    FrameDelay fetchDelay_;
    FrameDelay taskDelay_;

    std::map<std::string, ConfigValue> defaults_;
    std::map<std::string, ConfigValue> fetched_;
    std::map<std::string, ConfigValue> active_;
    bool fetchedNotActive_ = false;
    bool fetchedOnce_ = false;
    ConfigInfo info_;

    std::vector<ConfigCall> calls_;
};

}  // namespace engine
