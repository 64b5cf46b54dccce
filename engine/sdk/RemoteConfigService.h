#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "engine/sdk/ConfigValue.h"
#include "engine/sdk/RemoteConfigTypes.h"
#include "engine/sdk/ServiceTask.h"

namespace engine {

// The remote-configuration service as the game sees it. Every operation ends as a task
// whose continuations run on one of the service's task threads, so what a continuation
// writes for the main thread to read must be published whole (an atomic, or a step handed
// to the main thread). Callable from any thread.
class RemoteConfigService {
public:
    virtual ~RemoteConfigService() = default;

    // Whether the remote services can run on this device.
    virtual std::shared_ptr<ServiceTaskOf<DependencyStatus>> CheckAndFixDependenciesAsync() = 0;
    // Values for every key the server does not set.
    virtual std::shared_ptr<ServiceTask> SetDefaultsAsync(std::map<std::string, ConfigValue> defaults) = 0;
    // Asks the server unless a fetch within the cache age succeeded (0 always asks). Fetched
    // values take effect only when activated.
    virtual std::shared_ptr<ServiceTask> FetchAsync(std::chrono::seconds cacheExpiration) = 0;
    // Result: whether fetched values that were not active yet became active.
    virtual std::shared_ptr<ServiceTaskOf<bool>> ActivateAsync() = 0;

    virtual ConfigInfo Info() const = 0;
    // The activated server value, else the default, else a static empty value.
    virtual ConfigValue GetValue(const std::string& key) const = 0;
};

}  // namespace engine
