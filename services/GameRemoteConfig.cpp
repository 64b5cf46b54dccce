/*
 * Brings remote configuration values into this component's fields, through a chain of asynchronous
 * steps. Start checks the service's dependencies; if they are available, the defaults are handed
 * over, a fetch is started and analytics is switched on. A successful fetch is activated, and only
 * then are the values copied into the fields. Service callbacks arrive on another thread, so each
 * step that touches the component is posted to the main thread with a handle that is checked
 * there.
 */
#include "services/GameRemoteConfig.h"

#include <chrono>
#include <cstdio>
#include <map>

#include "core/ObjectPooling.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/sdk/Services.h"
#include "engine/settings/Settings.h"
#include "services/AnalyticsLogEvent.h"

namespace {

constexpr const char* kDefaultsSetting = "remoteConfigDefaults";

// The defaults come from the settings so that the gift code is not compiled in; the
// settings register it with the log as a secret when they read it.
std::map<std::string, engine::ConfigValue> DefaultsFromSettings() {
    std::map<std::string, engine::ConfigValue> defaults;
    const engine::Settings::Json table = engine::Settings::GetJson(kDefaultsSetting);
    // Without a usable table the result is an empty map and start-up still goes on; only the error
    // log shows it.
    if (!table.is_object()) {
        engine::Log::Error(std::string("Setting \"") + kDefaultsSetting +
                           "\" is missing or not an object; remote configuration has no defaults.");
        return defaults;
    }
    // The JSON type decides the stored type: 1 becomes an integer and 1.0 a double. A null, an
    // array or a nested object is logged and skipped without affecting the other keys.
    for (const auto& [key, value] : table.items()) {
        if (value.is_boolean()) {
            defaults.emplace(key, value.get<bool>());
        } else if (value.is_number_integer()) {
            defaults.emplace(key, value.get<int64_t>());
        } else if (value.is_number_float()) {
            defaults.emplace(key, value.get<double>());
        } else if (value.is_string()) {
            defaults.emplace(key, value.get<std::string>());
        } else {
            engine::Log::Error(std::string("Setting \"") + kDefaultsSetting + "\": the default of \"" + key +
                               "\" is not a number, a text or true/false; it is left out.");
        }
    }
    return defaults;
}

// The service's times count real time from the start of the run.
std::string RunTimeText(int64_t micros) {
    // Room enough for any int64 count of micros, sign and unit included. 1234567 micros print as
    // "1.235 s".
    char text[32];
    std::snprintf(text, sizeof text, "%.3f s", static_cast<double>(micros) / 1e6);
    return text;
}

const char* BoolText(bool value) { return value ? "true" : "false"; }

// The cut shows only outside int's range: 4294967297 reads as 1, while -1 stays -1, which the gift
// check in ApplyActivatedValues relies on.
int IntValue(const std::string& key) {
    // Cut to int the way the game always has: keep the low 32 bits.
    return static_cast<int>(engine::Services::RemoteConfig().GetValue(key).LongValue());
}

bool BoolValue(const std::string& key) { return engine::Services::RemoteConfig().GetValue(key).BooleanValue(); }

// Called on the service's thread with a handle made on the main thread; the step runs on the
// main thread, and only while the component still exists.
template <class Step>
void PostTo(const engine::Ref<GameRemoteConfig>& self, Step step) {
    // The handle is resolved when the step runs, not when it is posted, so a component destroyed
    // in between simply drops the step. The step must be callable as const, since the lambda
    // holding it is not mutable.
    engine::MainThread::Post([self, step = std::move(step)] {
        if (GameRemoteConfig* config = self.get()) step(*config);
    });
}

}  // namespace

void GameRemoteConfig::Start() {
    if (!ObjectPooling::RemoteConfig) {
        ObjectPooling::RemoteConfig = this;
        // -1 stands for no gift until an activation supplies another value.
        typeGiftDefault = -1;
    } else {
        engine::Destroy(gameObject);
    }
    auto check = engine::Services::RemoteConfig().CheckAndFixDependenciesAsync();
    engine::Ref<GameRemoteConfig> self(this);
    check->ContinueWith([self](const engine::ServiceTaskOf<engine::DependencyStatus>& task) {
        // The result is copied out here so that the posted step carries a plain value and does not
        // depend on the task still existing.
        const engine::DependencyStatus status = task.result();
        PostTo(self, [status](GameRemoteConfig& config) { config.OnDependencies(status); });
    });
}

void GameRemoteConfig::OnDependencies(engine::DependencyStatus status) {
    // Stored before the check, so a failed status can be read from the component too. On failure
    // nothing further starts: no defaults, no fetch, and analytics is not switched on from here.
    dependencyStatus = status;
    if (status != engine::DependencyStatus::Available) {
        engine::Log::Error(std::string("Could not resolve all remote service dependencies: ") +
                           engine::ToString(status));
        return;
    }
    InitializeRemoteConfig();
}

void GameRemoteConfig::InitializeRemoteConfig() {
    // The fetch below does not wait for this task to finish. The continuation only logs and
    // captures no component, so it needs no handle.
    engine::Services::RemoteConfig()
        .SetDefaultsAsync(DefaultsFromSettings())
        ->ContinueWith([](const engine::ServiceTask&) {
            engine::MainThread::Post([] { engine::Log::Info("Remote config ready!"); });
        });
    // The value in force until an activation overwrites it, and the one that remains if the fetch
    // fails.
    isOneVersusRound = 1;
    FetchDataAsync();
    // Does not depend on how the fetch ends. The logger must already have registered in the hub,
    // which it does in its own Start; with a null entry the call is skipped.
    if (::AnalyticsLogEvent* analytics = ObjectPooling::AnalyticsLogEvent.get()) analytics->InitializeAnalytics();
}

void GameRemoteConfig::FetchRemoteConfig() { FetchDataAsync(); }

void GameRemoteConfig::FetchDataAsync() {
    engine::Log::Info("Fetching data...");
    auto fetch = engine::Services::RemoteConfig().FetchAsync(std::chrono::seconds(0));
    engine::Ref<GameRemoteConfig> self(this);
    fetch->ContinueWith([self](const engine::ServiceTask& task) {
        const engine::TaskStatus status = task.status();
        // Taken as the fetch ends and passed along by value, so FetchComplete sees the state from
        // that moment even if the main thread runs it later.
        const engine::ConfigInfo info = engine::Services::RemoteConfig().Info();
        PostTo(self, [status, info](GameRemoteConfig& config) { config.FetchComplete(status, info); });
    });
}

engine::Routine GameRemoteConfig::WaitTime() {
    // Makes one delayed fetch and ends; it does not repeat itself.
    co_await engine::WaitForSeconds(1.0f);
    FetchDataAsync();
}

void GameRemoteConfig::FetchComplete(engine::TaskStatus taskStatus, const engine::ConfigInfo& info) {
    // The task's status is only logged. What happens next depends on the service's own record of
    // the last fetch, in the switch below.
    if (taskStatus == engine::TaskStatus::Cancelled) {
        engine::Log::Warning("Fetch canceled.");
    } else if (taskStatus == engine::TaskStatus::Faulted) {
        engine::Log::Warning("Fetch encountered an error.");
    } else if (taskStatus == engine::TaskStatus::Completed) {
        engine::Log::Info("Fetch completed successfully!");
    }

    switch (info.lastFetchStatus) {
        case engine::LastFetchStatus::Success: {
            // Whatever the activation's result, the values now active are applied.
            engine::Ref<GameRemoteConfig> self(this);
            // Fetched values are not read before activation has finished, hence the copying
            // happens in its continuation, back on the main thread.
            engine::Services::RemoteConfig().ActivateAsync()->ContinueWith([self](const engine::ServiceTask&) {
                PostTo(self, [](GameRemoteConfig& config) { config.ApplyActivatedValues(); });
            });
            break;
        }
        // Nothing is applied on a failure or while a fetch is pending, and no retry is scheduled
        // here; the fields keep what they held.
        case engine::LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == engine::FetchFailureReason::Throttled) {
                engine::Log::Warning("Fetch throttled until " + RunTimeText(info.throttledEndTimeMicros));
            } else {
                engine::Log::Warning("Fetch failed for unknown reason");
            }
            break;
        case engine::LastFetchStatus::Pending:
            engine::Log::Warning("Latest Fetch call still pending.");
            break;
    }
}

void GameRemoteConfig::ApplyActivatedValues() {
    const engine::ConfigInfo info = engine::Services::RemoteConfig().Info();
    engine::Log::Info("Remote data loaded and ready (last fetch time " + RunTimeText(info.fetchTimeMicros) + ").");

    // These are taken from every activation, gift or not, so they must stay above the early return
    // that the gift type controls.
    typeGiftDefault = IntValue("TypeGift");
    isOneVersusRound = IntValue("IsOneVersusRound");
    adsDisplayTime = IntValue("adsDisplayTime");
    isShowAdsWithTime = BoolValue("isShowAdsWithTime");
    isNotShowInterAfterCloseRewardAds = BoolValue("isNotShowInterAfterCloseRewardAds");
    levelStoryStartShowAds = IntValue("LEVEL_SHOW_AD_INT_STORY_MODE");

    engine::Log::Info(std::string("Show ads with time:") + BoolText(isShowAdsWithTime));
    engine::Log::Info("Ads  display time:" + std::to_string(adsDisplayTime));
    engine::Log::Info("Level Show Ads:" + std::to_string(levelStoryStartShowAds));
    engine::Log::Info(std::string("Not Show inter:") + BoolText(isNotShowInterAfterCloseRewardAds));

    // No gift on offer: the gift keys keep what they hold and the hub does not count the
    // values as loaded.
    if (typeGiftDefault == -1) return;

    idCharacter = IntValue("Character");
    valueGolds = IntValue("Gold");
    valueGems = IntValue("Gem");
    isShowAdsFirstStartGame = BoolValue("isShowAdsFirstStartGame");
    stringGiftCode = engine::Services::RemoteConfig().GetValue("GiftCode").StringValue();

    engine::Log::Info("Gift Code Now:");
    // The label is followed by the Character value; the code just stored is not written to the
    // log.
    engine::Log::Info("Gift Code Character:" + engine::Services::RemoteConfig().GetValue("Character").StringValue());

    // Set last, so that whoever sees the flag raised on the main thread finds the gift fields
    // already filled.
    ObjectPooling::isLoadedRemoteConfig = true;
}
