/*
 * These tests run the GameRemoteConfig component against a local remote config service that
 * records its calls. A test chooses the server values and the fetch outcome, creates the
 * component, steps frames until the start-up or fetch has settled, then compares a snapshot of the
 * component's fields with the expected one. The order under test is dependency check, defaults,
 * fetch, and apply, where a gift kind of -1 ends the apply before the gift keys. The loaded flag
 * and the registered instance live in static members of ObjectPooling, outside the component.
 * Server values and outcomes must be set before the call that fetches them.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/settings/Settings.h"
#include "tests/services/ServicesFixture.h"

using engine::ConfigValue;
using engine::ContinuationMode;
using engine::FetchOutcome;
using Kind = engine::LocalRemoteConfigService::ConfigCall::Kind;

namespace {

// Read from the settings so the code itself is not repeated in the tests.
std::string DefaultGiftCode() {
    return engine::Settings::GetJson("remoteConfigDefaults")["GiftCode"].get<std::string>();
}

// The switches as main-thread readers see them.
struct Switches {
    int typeGiftDefault;
    int isOneVersusRound;
    int adsDisplayTime;
    int levelStoryStartShowAds;
    bool isShowAdsWithTime;
    bool isNotShowInterAfterCloseRewardAds;
    int idCharacter;
    int valueGolds;
    int valueGems;
    bool isShowAdsFirstStartGame;
    std::string stringGiftCode;
    bool loaded;

    // Compares every field, including the gift code, which the printed form does not reveal.
    bool operator==(const Switches&) const = default;
};

// The values must follow the declaration order of Switches exactly: neighbouring ints that were
// swapped would still compile and would spoil every comparison.
Switches Read(const GameRemoteConfig& c) {
    return {c.typeGiftDefault,   c.isOneVersusRound,
            c.adsDisplayTime,    c.levelStoryStartShowAds,
            c.isShowAdsWithTime, c.isNotShowInterAfterCloseRewardAds,
            c.idCharacter,       c.valueGolds,
            c.valueGems,         c.isShowAdsFirstStartGame,
            c.stringGiftCode,    ObjectPooling::isLoadedRemoteConfig};
}

std::ostream& operator<<(std::ostream& out, const Switches& s) {
    // The gift code is compared, never printed.
    return out << "{gift " << s.typeGiftDefault << ", oneRound " << s.isOneVersusRound << ", adsTime "
               << s.adsDisplayTime << ", level " << s.levelStoryStartShowAds << ", withTime " << s.isShowAdsWithTime
               << ", noInter " << s.isNotShowInterAfterCloseRewardAds << ", character " << s.idCharacter << ", gold "
               << s.valueGolds << ", gems " << s.valueGems << ", firstStart " << s.isShowAdsFirstStartGame << ", code "
               << (s.stringGiftCode.empty() ? "empty" : "set") << ", loaded " << s.loaded << "}";
}

// Before any apply: starting values, the registration's -1 and the start-up's 1.
const Switches kBeforeApply{-1, 1, 0, 0, false, false, 0, 0, 0, false, "", false};

// Fixture for the cases without parameters; the parameterized ones have their own, since each
// needs a different parameter type.
class RemoteConfigTest : public ServicesFixture {};

TEST_F(RemoteConfigTest, DefaultsComeFromTheSettingsAndAreInPlaceBeforeAnyFetch) {
    enginetest::LogCapture log;
    auto* config = Create<GameRemoteConfig>("RemoteConfig");
    // Stops as soon as the fetch is asked for, not when it has settled, so the defaults can be
    // seen before any result is applied.
    ASSERT_TRUE(harness.StepUntil([&] { return CountCalls(Kind::Fetch) == 1; }));

    const auto calls = Local().calls();
    // An exact count, so an additional or repeated service call during start-up fails too.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].kind, Kind::CheckDependencies);
    EXPECT_EQ(calls[1].kind, Kind::SetDefaults);
    EXPECT_EQ(calls[2].kind, Kind::Fetch);
    EXPECT_EQ(calls[2].cacheExpiration, std::chrono::seconds(0));

    const std::map<std::string, std::string> expected{
        {"TypeGift", "-1"},
        {"Gold", "200"},
        {"Gem", "20"},
        {"Character", "0"},
        {"IsOneVersusRound", "1"},
        {"adsDisplayTime", "45"},
        {"LEVEL_SHOW_AD_INT_STORY_MODE", "3"},
        {"isShowAdsWithTime", "true"},
        {"isShowAdsFirstStartGame", "false"},
        {"isNotShowInterAfterCloseRewardAds", "false"},
        {"GiftCode", DefaultGiftCode()},
    };
    // Numbers, switches and strings are all compared in text form, so one map can hold the whole
    // table.
    std::map<std::string, std::string> handed;
    for (const auto& [key, value] : calls[1].defaults) handed[key] = value.StringValue();
    // The maps are compared inside EXPECT_TRUE because EXPECT_EQ would print both on failure, gift
    // code included.
    EXPECT_TRUE(handed == expected) << "the defaults handed to the service differ from the built-in table";

    const std::string code = DefaultGiftCode();
    EXPECT_EQ(code.size(), 8u);
    for (char c : code) EXPECT_TRUE(std::isupper(static_cast<unsigned char>(c)) || std::isdigit(c));

    // The service reads its defaults while the component still holds its starting values.
    harness.Step(2);
    EXPECT_EQ(Local().GetValue("adsDisplayTime").LongValue(), 45);
    EXPECT_EQ(Local().GetValue("adsDisplayTime").source(), engine::ValueSource::Default);
    // Handing defaults to the service does not fill the component: its adsDisplayTime is still 0
    // while the service already answers 45. Only an apply copies values over.
    EXPECT_EQ(Read(*config), kBeforeApply);
    EXPECT_TRUE(log.Contains("Remote config ready!"));
}

// One server answer, applied through a whole start-up, with the continuations on a worker
// thread (as the real service runs them) or on the main thread (the headless runner).
struct ApplyCase {
    const char* name;
    std::map<std::string, ConfigValue> server;
    // The gift code "<default>" is a marker the test replaces with the code from the settings. The
    // case table is filled during static initialization, while the settings are read only when the
    // test runs.
    Switches expected;
};

// googletest prints parameters through this, so only the case's name appears and not its expected
// gift code.
void PrintTo(const ApplyCase& apply, std::ostream* out) { *out << apply.name; }

class RemoteConfigApplyTest : public ServicesFixture,
                              public ::testing::WithParamInterface<std::tuple<ApplyCase, ContinuationMode>> {};

TEST_P(RemoteConfigApplyTest, AppliesInOrderAndStopsWhenNoGiftIsOffered) {
    const auto& [apply, mode] = GetParam();
    // Mode and server values are set before the component exists, because creating it starts the
    // chain that uses them.
    Local().SetContinuationMode(mode);
    Local().SetServerValues(apply.server);
    enginetest::LogCapture log;
    auto* config = Create<GameRemoteConfig>("RemoteConfig");

    ASSERT_TRUE(StepUntilSettled(log));
    Switches expected = apply.expected;
    if (expected.stringGiftCode == "<default>") expected.stringGiftCode = DefaultGiftCode();
    EXPECT_EQ(Read(*config), expected);
    // Exactly one apply per start-up, whether or not a gift is offered.
    EXPECT_EQ(log.Count("Remote data loaded and ready (last fetch time "), 1u);
    // The gift line belongs to the part behind the stop, so it appears once with a gift and not at
    // all without one.
    EXPECT_EQ(log.Count("Gift Code Now:"), expected.loaded ? 1u : 0u);
}

// Expected values follow the field order of Switches. With nothing set on the server, the ads time
// takes its default 45, but gold stays 0 instead of its default 200, because the default kind -1
// stops the apply first. GoldGift passes the stop: gold is the server's 500 and gems fall back to
// the default 20.
const ApplyCase kApplyCases[] = {
    {"NothingSetOnTheServer", {}, {-1, 1, 45, 3, true, false, 0, 0, 0, false, "", false}},
    // The keys before "TypeGift" -1's stop are taken; the gift keys behind it are not.
    {"OnlyAdsTimeAndAGiftWithoutAKind",
     {{"adsDisplayTime", 60}, {"Gold", 999}, {"Character", 12}, {"GiftCode", "SERVER42"}},
     {-1, 1, 60, 3, true, false, 0, 0, 0, false, "", false}},
    {"GoldGift", {{"TypeGift", 1}, {"Gold", 500}}, {1, 1, 45, 3, true, false, 0, 500, 20, false, "<default>", true}},
    {"FighterGiftAndEverySwitch",
     {{"TypeGift", 0},
      {"Character", 37},
      {"IsOneVersusRound", 0},
      {"adsDisplayTime", 90},
      {"LEVEL_SHOW_AD_INT_STORY_MODE", 6},
      {"isShowAdsWithTime", false},
      {"isNotShowInterAfterCloseRewardAds", true},
      {"isShowAdsFirstStartGame", true},
      {"GiftCode", "SERVER42"}},
     {0, 0, 90, 6, false, true, 37, 200, 20, true, "SERVER42", true}},
    // Long values are cut to int by keeping the low 32 bits.
    {"LongValuesCutToInt",
     {{"TypeGift", 2}, {"Gem", int64_t{4294967296} + 7}},
     {2, 1, 45, 3, true, false, 0, 200, 7, false, "<default>", true}},
};

// Five cases in two modes give ten tests; the outcome must not depend on the thread that runs the
// continuations.
INSTANTIATE_TEST_SUITE_P(Servers, RemoteConfigApplyTest,
                         ::testing::Combine(::testing::ValuesIn(kApplyCases),
                                            ::testing::Values(ContinuationMode::WorkerThread,
                                                              ContinuationMode::MainThread)),
                         [](const auto& info) {
                             // The mode is part of the name because test names must be unique, as
                             // in GoldGift_Worker and GoldGift_Main.
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == ContinuationMode::WorkerThread ? "_Worker" : "_Main");
                         });

TEST_F(RemoteConfigTest, ADefaultOfAnUnusableKindIsReportedAndLeftOut) {
    enginetest::LogCapture log;
    // A list is not a usable number. The override has to be in place before the component is
    // created, since the defaults are handed over during start-up.
    engine::Settings::Set("remoteConfigDefaults", {{"Gold", {200, 300}}});
    // A gift kind other than -1 is needed here, or gold and gems would not be read at all.
    Local().SetServerValues({{"TypeGift", 1}});
    auto* config = Create<GameRemoteConfig>("RemoteConfig");
    ASSERT_TRUE(StepUntilSettled(log));

    const auto calls = Local().calls();
    ASSERT_EQ(calls[1].kind, Kind::SetDefaults);
    EXPECT_FALSE(calls[1].defaults.contains("Gold"));
    // One bad entry must not cost the others: gems keep their default.
    EXPECT_TRUE(calls[1].defaults.contains("Gem"));
    EXPECT_TRUE(log.Contains("error: Setting \"remoteConfigDefaults\": the default of \"Gold\" is not a number"));
    // With neither a default nor a server value, the number reads as 0.
    EXPECT_EQ(config->valueGolds, 0);
    EXPECT_EQ(config->valueGems, 20);
}

TEST_F(RemoteConfigTest, WorkerCompletionsAreAppliedOnTheMainThread) {
    struct Line {
        std::string text;
        bool onMainThread;
    };
    // The sink can be called from a worker thread, so the list is guarded by the mutex.
    std::vector<Line> lines;
    std::mutex mutex;
    engine::Log::SetSink([&](engine::LogLevel, const std::string& text) {
        std::lock_guard lock(mutex);
        // The thread is asked about inside the sink, the only place where the logging thread is
        // still the current one.
        lines.push_back({text, engine::MainThread::IsMainThread()});
    });
    Local().SetServerValues({{"TypeGift", 1}, {"Gold", 500}});
    auto* config = Create<GameRemoteConfig>("RemoteConfig");
    ASSERT_TRUE(harness.StepUntil([] { return ObjectPooling::isLoadedRemoteConfig; }, 600));
    // The sink refers to local variables, so it is removed before the lines are read and before
    // those variables go out of scope.
    engine::Log::SetSink(nullptr);

    EXPECT_EQ(config->valueGolds, 500);
    ASSERT_FALSE(lines.empty());
    // A single line logged from a worker would show that a completion was handled there instead of
    // being passed on.
    for (const auto& line : lines) EXPECT_TRUE(line.onMainThread) << line.text;
}

TEST_F(RemoteConfigTest, ANewerGiftlessApplyKeepsTheGiftAndTheLoadedFlag) {
    enginetest::LogCapture log;
    Local().SetServerValues({{"TypeGift", 1}, {"Gold", 500}, {"adsDisplayTime", 60}});
    auto* config = Create<GameRemoteConfig>("RemoteConfig");
    ASSERT_TRUE(StepUntilSettled(log));
    ASSERT_TRUE(ObjectPooling::isLoadedRemoteConfig);

    Local().SetServerValues({{"TypeGift", -1}, {"Gold", 900}, {"adsDisplayTime", 30}});
    // The second apply takes the ads time and the kind -1, then stops: gold stays at the first
    // apply's 500 although the server now says 900.
    config->FetchDataAsync();
    ASSERT_TRUE(StepUntilSettled(log));

    EXPECT_EQ(config->adsDisplayTime, 30);
    EXPECT_EQ(config->typeGiftDefault, -1);
    EXPECT_EQ(config->valueGolds, 500);
    // The flag means that a gift was loaded at some time, not that the newest apply offered one.
    EXPECT_TRUE(ObjectPooling::isLoadedRemoteConfig);
}

// An outcome other than success, with pieces of text that must show up in the log.
struct FailedFetch {
    const char* name;
    FetchOutcome outcome;
    std::vector<std::string> logged;
};

void PrintTo(const FailedFetch& fetch, std::ostream* out) { *out << fetch.name; }

class RemoteConfigFailedFetchTest : public ServicesFixture, public ::testing::WithParamInterface<FailedFetch> {};

TEST_P(RemoteConfigFailedFetchTest, KeepsTheValuesOfTheLastApply) {
    enginetest::LogCapture log;
    // The first fetch succeeds, so there are applied values to keep.
    Local().SetServerValues({{"TypeGift", 2}, {"Gem", 50}, {"adsDisplayTime", 60}});
    auto* config = Create<GameRemoteConfig>("RemoteConfig");
    ASSERT_TRUE(StepUntilSettled(log));
    const Switches before = Read(*config);
    // Makes sure the first apply took effect; otherwise two snapshots of starting values could
    // match and prove nothing.
    ASSERT_EQ(before.valueGems, 50);

    // Kind, gold, gems and ads time all differ from the first answer, so taking over any one of
    // them would change the snapshot.
    Local().SetServerValues({{"TypeGift", 1}, {"Gold", 900}, {"Gem", 5}, {"adsDisplayTime", 10}});
    // Set only now, so that the start-up's own fetch is not affected.
    Local().SetFetchOutcome(GetParam().outcome);
    config->FetchRemoteConfig();
    ASSERT_TRUE(StepUntilSettled(log));

    EXPECT_EQ(Read(*config), before);
    for (const auto& text : GetParam().logged) EXPECT_TRUE(log.Contains(text)) << text << "\n" << log.All();
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, RemoteConfigFailedFetchTest,
    ::testing::Values(
        FailedFetch{
            "Failure", FetchOutcome::Failure, {"Fetch encountered an error.", "Fetch failed for unknown reason"}},
        FailedFetch{"Throttled", FetchOutcome::Throttled, {"Fetch encountered an error.", "Fetch throttled until 360"}},
        FailedFetch{
            "Pending", FetchOutcome::Pending, {"Fetch completed successfully!", "Latest Fetch call still pending."}},
        // The last fetch status still reads success, so the unchanged active
        // values are applied again.
        FailedFetch{"Cancelled", FetchOutcome::Cancelled, {"Fetch canceled."}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteConfigTest, NetworkOffAtStartLeavesTheStartingValues) {
    enginetest::LogCapture log;
    Local().SetFetchOutcome(FetchOutcome::Failure);
    auto* config = Create<GameRemoteConfig>("RemoteConfig");
    ASSERT_TRUE(StepUntilSettled(log));

    // Even the built-in defaults do not reach the fields: without a successful fetch there is no
    // apply, and the ads time stays 0, not 45.
    EXPECT_EQ(Read(*config), kBeforeApply);
    EXPECT_EQ(CountCalls(Kind::Activate), 0);
}

TEST_F(RemoteConfigTest, UnavailableServicesStopTheStartUp) {
    enginetest::LogCapture log;
    Local().SetDependencyStatus(engine::DependencyStatus::UnavailableUpdateRequired);
    auto* analytics = Create<AnalyticsLogEvent>("Analytics");
    auto* config = Create<GameRemoteConfig>("RemoteConfig");
    // A fixed number of frames is stepped because the start-up is expected to end without a fetch
    // to wait for.
    harness.Step(30);

    EXPECT_EQ(config->dependencyStatus, engine::DependencyStatus::UnavailableUpdateRequired);
    EXPECT_TRUE(log.Contains("error: Could not resolve all remote service dependencies: UnavailableUpdateRequired"))
        << log.All();
    EXPECT_EQ(Local().calls().size(), 1u);  // the dependency check only
    EXPECT_FALSE(analytics->analyticsInitialized);
    Switches starting = kBeforeApply;
    // The start-up sets this to 1 only once the dependencies are available, while the gift kind's
    // -1 comes from the registration and is there already.
    starting.isOneVersusRound = 0;
    EXPECT_EQ(Read(*config), starting);
}

TEST_F(RemoteConfigTest, ALaterInstanceRemovesItselfAndAppliesNothing) {
    enginetest::LogCapture log;
    auto* first = Create<GameRemoteConfig>("RemoteConfig");
    // One frame lets the first instance register, so the copy finds the place taken.
    harness.Step();
    Create<GameRemoteConfig>("RemoteConfig (copy)");
    ASSERT_TRUE(StepUntilSettled(log));

    EXPECT_EQ(ObjectPooling::RemoteConfig.get(), first);
    EXPECT_EQ(engine::GameObject::Find("RemoteConfig (copy)"), nullptr);
    // The copy asked for its dependency check before it went; nothing followed for it.
    EXPECT_EQ(CountCalls(Kind::CheckDependencies), 2);
    EXPECT_EQ(CountCalls(Kind::SetDefaults), 1);
    EXPECT_EQ(CountCalls(Kind::Fetch), 1);
}

TEST_F(RemoteConfigTest, WaitTimeFetchesAfterOneSecondOfGameTime) {
    enginetest::LogCapture log;
    auto* config = Create<GameRemoteConfig>("RemoteConfig");
    ASSERT_TRUE(StepUntilSettled(log));
    const int fetches = CountCalls(Kind::Fetch);

    // The coroutine is started by hand after the start-up has settled, so the next fetch can only
    // come from it.
    config->StartCoroutine(config->WaitTime());
    // Checked on both sides of the second: 0.9 is too early, and a further 0.2 makes 1.1.
    harness.StepSeconds(0.9);
    EXPECT_EQ(CountCalls(Kind::Fetch), fetches);
    harness.StepSeconds(0.2);
    EXPECT_EQ(CountCalls(Kind::Fetch), fetches + 1);
}

TEST_F(RemoteConfigTest, NoLogLineCarriesAGiftCode) {
    enginetest::LogCapture log;
    Local().SetServerValues({{"TypeGift", 0}, {"GiftCode", "SERVER42"}});
    auto* config = Create<GameRemoteConfig>("RemoteConfig");
    ASSERT_TRUE(StepUntilSettled(log));
    ASSERT_EQ(config->stringGiftCode, "SERVER42");

    // A second apply on the built-in code.
    Local().SetServerValues({{"TypeGift", 1}});
    config->FetchDataAsync();
    ASSERT_TRUE(StepUntilSettled(log));
    ASSERT_EQ(config->stringGiftCode, DefaultGiftCode());

    // Guards the loop below, which would pass on an empty log without checking anything.
    ASSERT_GT(log.lines().size(), 10u);
    EXPECT_EQ(log.Count("Gift Code Now:"), 2u);
    for (const auto& line : log.lines()) {
        // The messages here leave the line out, since printing it would reveal the code.
        EXPECT_EQ(line.find("SERVER42"), std::string::npos) << "a log line shows the server's gift code";
        EXPECT_EQ(line.find(DefaultGiftCode()), std::string::npos) << "a log line shows the built-in gift code";
        // A masked secret means something tried to log it.
        EXPECT_EQ(line.find("***"), std::string::npos) << line;
    }
}

}  // namespace
