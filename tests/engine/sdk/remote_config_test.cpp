/*
 * Exercises the remote configuration service: asynchronous tasks, their continuations, and the way
 * a value is chosen among server, default and nothing. RemoteSwitches plays the game's part and
 * chains dependency check, defaults, fetch and activation, each continuation starting the next
 * call, while the test steps frames on the main thread. Fetched values take effect only after an
 * activation, so the tests that read values follow that order too. Continuations run on a task
 * thread or on the main thread depending on the mode, and the tests that read plain locals from a
 * continuation depend on that choice or on the continuation having already finished.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "engine/sdk/Services.h"
#include "tests/support/EngineHarness.h"

using engine::ContinuationMode;
using engine::DependencyStatus;
using engine::FetchFailureReason;
using engine::FetchOutcome;
using engine::LastFetchStatus;
using engine::ServiceTask;
using engine::TaskStatus;
using engine::ValueSource;
using std::chrono::seconds;

namespace {

// Local steers and inspects; Remote is the interface the game calls. Both reach the same service,
// so outcomes set on the first show up in tasks started on the second.
engine::LocalRemoteConfigService& Local() { return engine::Services::LocalRemoteConfig(); }
engine::RemoteConfigService& Remote() { return engine::Services::RemoteConfig(); }

// A game-side reader of remote values in the way the game must write one: continuations run
// on the service's task thread, so every field they write for the main thread is atomic, and
// the one value that is not (a string) is handed to the main thread whole.
class RemoteSwitches {
public:
    struct Step {
        std::string what;
        int64_t frame;
        bool onMainThread;
        bool operator==(const Step&) const = default;
    };

    std::atomic<int> adsDisplayTime{0};
    std::atomic<bool> isShowAdsWithTime{false};
    std::atomic<bool> applied{false};
    std::string giftCode;  // main thread only

    // Only starts the chain and returns. The continuations keep a bare pointer to this object, so
    // it has to stay alive until the chain has ended, which the tests ensure by stepping until
    // applied is set or the chain has stopped.
    void Start() {
        auto check = Remote().CheckAndFixDependenciesAsync();
        check->ContinueWith([this](const engine::ServiceTaskOf<DependencyStatus>& task) {
            Note("dependencies");
            // Ends the chain before anything else is asked of the service, so only the dependency
            // check is then on record.
            if (task.result() != DependencyStatus::Available) return;
            // The returned task is not waited for; the fetch starts straight away in the same
            // continuation.
            Remote().SetDefaultsAsync({{"adsDisplayTime", 45}, {"isShowAdsWithTime", true}, {"GiftCode", "DEFAULT1"}});
            Fetch();
        });
    }

    void Fetch() {
        // A cache age of zero accepts no earlier fetch, so the request goes to the server.
        Remote().FetchAsync(seconds(0))->ContinueWith([this](const ServiceTask&) {
            Note("fetched");
            // The decision rests on the service's last fetch status and not on the task, because a
            // task can complete while the status is still Pending. The status is already up to
            // date when a continuation runs.
            if (Remote().Info().lastFetchStatus != LastFetchStatus::Success) return;
            Remote().ActivateAsync()->ContinueWith([this](const ServiceTask&) { Apply(); });
        });
    }

    std::vector<Step> steps() const {
        // The copy is made under the lock. Handing out a reference would let the caller read the
        // list while a continuation appends to it.
        std::lock_guard lock(mutex_);
        return steps_;
    }

private:
    void Apply() {
        Note("applied");
        adsDisplayTime.store(static_cast<int>(Remote().GetValue("adsDisplayTime").LongValue()));
        isShowAdsWithTime.store(Remote().GetValue("isShowAdsWithTime").BooleanValue());
        // The text is read here, on the continuation's thread, and moves into the posted function
        // as its own copy. giftCode is then written on the main thread alone and needs no lock.
        engine::MainThread::Post([this, code = Remote().GetValue("GiftCode").StringValue()] { giftCode = code; });
        // Must stay last. Whoever reads true here also sees the two values stored above, and the
        // string is already queued for the main thread.
        applied.store(true);
    }

    void Note(std::string what) {
        std::lock_guard lock(mutex_);
        steps_.push_back({std::move(what), engine::Time::frameCount(), engine::MainThread::IsMainThread()});
    }

    // Guards steps_ and nothing else; the atomics need no lock. It is mutable so that the const
    // reader steps() can take it.
    mutable std::mutex mutex_;
    std::vector<Step> steps_;
};

class RemoteConfigTest : public ::testing::Test {
protected:
    enginetest::EngineHarness harness{5};

    void SetUp() override {
        // With fixed delays, one frame for ordinary tasks and three for a fetch, tests can state
        // the exact frame of each stage.
        Local().SetTaskDelay({1, 1});
        Local().SetFetchDelay({3, 3});
    }
};

TEST_F(RemoteConfigTest, ValuesAppliedFromAWorkerThreadReachTheMainThreadWhole) {
    // The server says nothing about isShowAdsWithTime, so that value has to come from the
    // defaults, while GiftCode replaces its default DEFAULT1.
    Local().SetServerValues({{"adsDisplayTime", 60}, {"GiftCode", "SERVER42"}});
    RemoteSwitches switches;
    const int64_t start = engine::Time::frameCount();
    switches.Start();

    ASSERT_TRUE(harness.StepUntil([&] { return switches.applied.load(); }));
    EXPECT_EQ(engine::Time::frameCount(), start + 5) << "dependencies 1, fetch 3, activation 1";
    EXPECT_EQ(switches.adsDisplayTime.load(), 60);
    EXPECT_TRUE(switches.isShowAdsWithTime.load()) << "the default where the server is silent";
    EXPECT_TRUE(switches.giftCode.empty()) << "handed over, taken up by the main thread on the next frame";
    harness.Step();
    EXPECT_EQ(switches.giftCode, "SERVER42");

    for (const auto& step : switches.steps()) {
        SCOPED_TRACE(step.what);
        EXPECT_FALSE(step.onMainThread);
    }
}

// Runs the chain under its own harness without fixing any delay, so the frames come from the seed.
// The thread flag differs between modes by design and is levelled before the lists are compared.
std::vector<RemoteSwitches::Step> StartUpRun(uint32_t seed, ContinuationMode mode) {
    enginetest::EngineHarness harness(seed);
    Local().SetContinuationMode(mode);
    Local().SetServerValues({{"adsDisplayTime", 30}});
    RemoteSwitches switches;
    switches.Start();
    harness.StepUntil([&] { return switches.applied.load(); });
    auto steps = switches.steps();
    for (auto& step : steps) step.onMainThread = false;  // compared apart
    return steps;
}

TEST(RemoteConfigDeterminismTest, BothModesRunEveryContinuationOnTheSameFrameForASeed) {
    const auto worker = StartUpRun(21, ContinuationMode::WorkerThread);
    // Dependencies, fetched and applied. Fixing the count keeps two runs that stopped early from
    // counting as a match.
    ASSERT_EQ(worker.size(), 3u);
    EXPECT_EQ(StartUpRun(21, ContinuationMode::WorkerThread), worker);
    EXPECT_EQ(StartUpRun(21, ContinuationMode::MainThread), worker);
}

TEST_F(RemoteConfigTest, MainThreadModeRunsContinuationsOnTheMainThread) {
    Local().SetContinuationMode(ContinuationMode::MainThread);
    RemoteSwitches switches;
    switches.Start();
    ASSERT_TRUE(harness.StepUntil([&] { return switches.applied.load(); }));
    const auto steps = switches.steps();
    ASSERT_EQ(steps.size(), 3u);
    for (const auto& step : steps) EXPECT_TRUE(step.onMainThread) << step.what;
}

TEST_F(RemoteConfigTest, AnUnavailableDependencyStopsTheStartUp) {
    Local().SetDependencyStatus(DependencyStatus::UnavailableUpdateRequired);
    RemoteSwitches switches;
    switches.Start();
    // Twenty frames are far more than the five a full chain takes here, so a later stage would
    // have shown up.
    harness.Step(20);
    EXPECT_EQ(switches.steps().size(), 1u);
    EXPECT_FALSE(switches.applied.load());
    ASSERT_EQ(Local().calls().size(), 1u);
    EXPECT_STREQ(engine::ToString(DependencyStatus::UnavailableUpdateRequired), "UnavailableUpdateRequired");
}

TEST_F(RemoteConfigTest, CallsAreRecordedInOrderWithTheirArguments) {
    RemoteSwitches switches;
    switches.Start();
    ASSERT_TRUE(harness.StepUntil([&] { return switches.applied.load(); }));
    using Kind = engine::LocalRemoteConfigService::ConfigCall::Kind;
    const auto calls = Local().calls();
    // Four requests, in the order the chain makes them. Reading Info or GetValue along the way is
    // not recorded.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].kind, Kind::CheckDependencies);
    EXPECT_EQ(calls[1].kind, Kind::SetDefaults);
    EXPECT_EQ(calls[1].defaults.at("adsDisplayTime").LongValue(), 45);
    EXPECT_EQ(calls[2].kind, Kind::Fetch);
    EXPECT_EQ(calls[2].cacheExpiration, seconds(0));
    EXPECT_EQ(calls[3].kind, Kind::Activate);
}

struct FetchCase {
    // Separates how the task ends from what the service reports afterwards. The two can differ: a
    // Pending outcome completes its task although the status is not Success, and a throttled fetch
    // counts as a failure with a reason of its own.
    FetchOutcome outcome;
    TaskStatus task;
    LastFetchStatus status;
    FetchFailureReason reason;
};

TEST_F(RemoteConfigTest, LastFetchStatusFollowsEachOutcome) {
    // Continuations then run inside harness.Step on this thread, so they can fill a plain local
    // that the test reads right after.
    Local().SetContinuationMode(ContinuationMode::MainThread);
    Local().SetThrottleWindow(seconds(90));
    // The order of the rows matters: each starts from the state the one before left, and the last
    // row expects exactly that state.
    const FetchCase cases[] = {
        {FetchOutcome::Failure, TaskStatus::Faulted, LastFetchStatus::Failure, FetchFailureReason::Error},
        {FetchOutcome::Success, TaskStatus::Completed, LastFetchStatus::Success, FetchFailureReason::None},
        {FetchOutcome::Throttled, TaskStatus::Faulted, LastFetchStatus::Failure, FetchFailureReason::Throttled},
        {FetchOutcome::Pending, TaskStatus::Completed, LastFetchStatus::Pending, FetchFailureReason::None},
        // A cancelled fetch leaves the status the case before left.
        {FetchOutcome::Cancelled, TaskStatus::Cancelled, LastFetchStatus::Pending, FetchFailureReason::None},
    };
    EXPECT_EQ(Remote().Info().lastFetchStatus, LastFetchStatus::Pending) << "before any fetch has ended";
    // Minus one means that no fetch has succeeded yet, so the failure in the first row is not
    // checked for a fetch time.
    int64_t successAt = -1;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        Local().SetFetchOutcome(c.outcome);
        auto task = Remote().FetchAsync(seconds(0));
        engine::ConfigInfo seen;
        task->ContinueWith([&](const ServiceTask&) { seen = Remote().Info(); });
        // The fetch takes three frames: still open after two, done after the third.
        harness.Step(2);
        EXPECT_FALSE(task->isDone());
        harness.Step();
        EXPECT_EQ(task->status(), c.task);
        EXPECT_EQ(seen.lastFetchStatus, c.status) << "in place before the continuation runs";
        EXPECT_EQ(seen.lastFetchFailureReason, c.reason);
        if (c.outcome == FetchOutcome::Success) successAt = engine::Time::unscaledMicros();
        if (c.outcome == FetchOutcome::Throttled) {
            // The 90-second window in microseconds, counted from the frame on which the throttled
            // fetch ended.
            EXPECT_EQ(seen.throttledEndTimeMicros, engine::Time::unscaledMicros() + 90'000'000);
        }
        if (successAt >= 0) {
            // Checked from the success onwards, so the throttled, pending and cancelled fetches
            // must leave the time of the earlier success in place.
            EXPECT_EQ(seen.fetchTimeMicros, successAt) << "the last successful fetch";
        }
    }
}

TEST_F(RemoteConfigTest, ValuesComeFromActivatedServerValuesThenDefaultsThenNowhere) {
    Local().SetContinuationMode(ContinuationMode::MainThread);
    // Gold exists on both sides, Gem only among the defaults and TypeGift only on the server, so
    // each step of the lookup has a key that shows it. TypeGift is text and still reads as the
    // number 1.
    Local().SetServerValues({{"Gold", 500}, {"TypeGift", "1"}});
    Remote().SetDefaultsAsync({{"Gold", 200}, {"Gem", 20}, {"isShowAdsWithTime", true}, {"ratio", 0.25}});
    harness.Step();
    EXPECT_EQ(Remote().GetValue("Gold").LongValue(), 200);
    EXPECT_EQ(Remote().GetValue("Gold").source(), ValueSource::Default);

    Remote().FetchAsync(seconds(0));
    // Completes the fetch. The server's 500 is now held back, and readers keep getting 200 until
    // the activation.
    harness.Step(3);
    EXPECT_EQ(Remote().GetValue("Gold").LongValue(), 200) << "fetched values wait for the activation";

    bool activated = false;
    Remote().ActivateAsync()->ContinueWith([&](const engine::ServiceTaskOf<bool>& t) { activated = t.result(); });
    harness.Step();
    EXPECT_TRUE(activated);
    EXPECT_EQ(Remote().GetValue("Gold").LongValue(), 500);
    EXPECT_EQ(Remote().GetValue("Gold").source(), ValueSource::Remote);
    EXPECT_EQ(Remote().GetValue("TypeGift").LongValue(), 1);
    EXPECT_EQ(Remote().GetValue("Gem").LongValue(), 20);
    EXPECT_TRUE(Remote().GetValue("isShowAdsWithTime").BooleanValue());
    EXPECT_DOUBLE_EQ(Remote().GetValue("ratio").DoubleValue(), 0.25);

    const auto missing = Remote().GetValue("NotAKey");
    // A key known to neither side gives a value with source Static that reads as zero, false and
    // empty text, so callers need no check for a missing value.
    EXPECT_EQ(missing.source(), ValueSource::Static);
    EXPECT_EQ(missing.LongValue(), 0);
    EXPECT_FALSE(missing.BooleanValue());
    EXPECT_EQ(missing.StringValue(), "");

    // The flag is still true from the first activation, so the check below passes only if this
    // continuation really ran and brought false.
    Remote().ActivateAsync()->ContinueWith([&](const engine::ServiceTaskOf<bool>& t) { activated = t.result(); });
    harness.Step();
    EXPECT_FALSE(activated) << "nothing new to activate";
}

TEST_F(RemoteConfigTest, AFailedFetchKeepsTheActiveValues) {
    Local().SetServerValues({{"adsDisplayTime", 60}});
    Remote().FetchAsync(seconds(0));
    harness.Step(3);
    Remote().ActivateAsync();
    harness.Step();
    // The server now offers 90, but none of the fetches below succeeds, so the activation after
    // each one has nothing new and 60 stays active.
    Local().SetServerValues({{"adsDisplayTime", 90}});
    for (auto outcome : {FetchOutcome::Failure, FetchOutcome::Throttled, FetchOutcome::Pending}) {
        Local().SetFetchOutcome(outcome);
        Remote().FetchAsync(seconds(0));
        harness.Step(3);
        Remote().ActivateAsync();
        harness.Step();
        EXPECT_EQ(Remote().GetValue("adsDisplayTime").LongValue(), 60);
    }
}

TEST_F(RemoteConfigTest, AFetchWithinTheCacheAgeDoesNotReachTheServer) {
    Local().SetServerValues({{"Gold", 300}});
    Remote().FetchAsync(seconds(0));
    harness.Step(3);
    const int64_t firstFetch = Remote().Info().fetchTimeMicros;
    Remote().ActivateAsync();
    harness.Step();

    Local().SetServerValues({{"Gold", 900}});
    // Any fetch that reached the server would now end in failure. The cached task completing, with
    // status and time unchanged, shows that the answer came from the earlier fetch.
    Local().SetFetchOutcome(FetchOutcome::Failure);
    // The earlier fetch is only a few frames old, well inside the 3600 seconds allowed.
    auto cached = Remote().FetchAsync(seconds(3600));
    harness.Step(3);
    EXPECT_EQ(cached->status(), TaskStatus::Completed);
    EXPECT_EQ(Remote().Info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_EQ(Remote().Info().fetchTimeMicros, firstFetch);

    Local().SetFetchOutcome(FetchOutcome::Success);
    // With an age of zero the same request goes to the server and, once activated, brings 900.
    Remote().FetchAsync(seconds(0));
    harness.Step(3);
    Remote().ActivateAsync();
    harness.Step();
    EXPECT_EQ(Remote().GetValue("Gold").LongValue(), 900);
}

TEST_F(RemoteConfigTest, AContinuationAttachedAfterTheEndRunsAtOnce) {
    for (auto mode : {ContinuationMode::MainThread, ContinuationMode::WorkerThread}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Local().SetContinuationMode(mode);
        auto task = Remote().CheckAndFixDependenciesAsync();
        harness.Step();
        ASSERT_TRUE(task->isDone());
        // Starts at a value the task does not give, so the check below also shows that the
        // continuation ran.
        DependencyStatus seen = DependencyStatus::UnavailableOther;
        bool onMain = true;
        task->ContinueWith([&](const engine::ServiceTaskOf<DependencyStatus>& t) {
            seen = t.result();
            onMain = engine::MainThread::IsMainThread();
        });
        // Read with no step in between: the continuation has finished by the time ContinueWith
        // returns, in worker mode as well, so its references to these locals are not used later.
        // In worker mode it still does not count as running on the main thread.
        EXPECT_EQ(seen, DependencyStatus::Available);
        EXPECT_EQ(onMain, mode == ContinuationMode::MainThread);
    }
}

TEST(ConfigValueTest, ReadsEachTypeAndFallsBackToZeroOnUnreadableText) {
    enginetest::EngineHarness harness;
    struct Case {
        engine::ConfigValue value;
        int64_t asLong;
        bool asBool;
        double asDouble;
        // How many of the three reads below fail to parse. A failed read returns zero or false and
        // logs one error.
        size_t errors;
    };
    // Values are kept as text and parsed on each read. True becomes "true", a boolean but no
    // number, so two reads fail; "1" suits all three and gives no error; 0.25 reads only as a
    // double; "12abc" is refused whole and not read as 12.
    const Case cases[] = {
        {engine::ConfigValue(-1), -1, false, -1.0, 1},
        {engine::ConfigValue(int64_t{1} << 40), int64_t{1} << 40, false, 1099511627776.0, 1},
        {engine::ConfigValue(true), 0, true, 0, 2},
        {engine::ConfigValue(false), 0, false, 0, 2},
        {engine::ConfigValue("1"), 1, true, 1.0, 0},
        {engine::ConfigValue("off"), 0, false, 0, 2},
        {engine::ConfigValue(0.25), 0, false, 0.25, 2},
        {engine::ConfigValue("12abc"), 0, false, 0, 3},
        {engine::ConfigValue(std::string()), 0, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.StringValue());
        // A new capture for each row, so the count starts from zero every time.
        enginetest::LogCapture log;
        // Attaches the key that the error messages name; the count below searches for it.
        const auto value = c.value.As("key", ValueSource::Remote);
        EXPECT_EQ(value.LongValue(), c.asLong);
        EXPECT_EQ(value.BooleanValue(), c.asBool);
        EXPECT_DOUBLE_EQ(value.DoubleValue(), c.asDouble);
        EXPECT_EQ(log.Count("error: Remote configuration value 'key'"), c.errors);
    }
    EXPECT_EQ(engine::ConfigValue(true).StringValue(), "true");
    // The text is the short form that was written, not the longer digits of the nearest binary
    // fraction.
    EXPECT_EQ(engine::ConfigValue(0.1).StringValue(), "0.1");
}

TEST(ConfigValueTest, AnUnreadableValueIsReportedByKeyNeverByItsText) {
    enginetest::EngineHarness harness;
    enginetest::LogCapture log;
    // The read itself triggers the error, so it has to come before the checks on the log. The
    // message gives the key to look up and leaves out the text that could not be parsed.
    EXPECT_EQ(engine::ConfigValue("SECRET99").As("GiftCode", ValueSource::Remote).LongValue(), 0);
    EXPECT_TRUE(log.Contains("'GiftCode'"));
    EXPECT_FALSE(log.Contains("SECRET99"));
}

}  // namespace
