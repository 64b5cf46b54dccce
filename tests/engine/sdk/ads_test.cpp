/*
 * Drives the ad service through load and show on simulated frames and checks which events arrive,
 * on which frame and on which thread. A test steers the local service first, creates an ad through
 * the interface the game uses, attaches a Recorder, then steps the harness until the answer is
 * due. The steering and the created ads meet in the same service behind engine::Services, so
 * delays, fill and rewards must be set before the load or show they are meant to shape. The last
 * test runs whole rounds on drawn delays to show that a seed fixes every frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "engine/sdk/Services.h"
#include "tests/support/EngineHarness.h"

using engine::AdError;
using engine::AdFormat;
using engine::AdValuePrecision;
using engine::LocalAdsService;

namespace {

// The steering and inspection side of the ad service. What is set here shapes ads made through
// engine::Services::Ads(), and calls() reads back what those ads were asked to do.
LocalAdsService& Ads() { return engine::Services::LocalAds(); }

// The defaulted comparison covers all three fields, so comparing two lists of these checks the
// order of events, their exact frames and their thread in one go.
struct Seen {
    std::string what;
    int64_t frame;
    bool onMainThread;
    bool operator==(const Seen&) const = default;
};

// Notes every event of an ad with the frame it came on.
class Recorder {
public:
    std::vector<Seen> seen;
    AdError lastError;
    engine::Reward reward;
    engine::AdValue paid;

    // The callbacks hold a bare pointer to this recorder, so it must outlive any event the ad can
    // still send, including a load that is pending when the ad itself is let go.
    void Listen(engine::FullScreenAd& ad) {
        ad.onAdLoaded = [this] { Note("loaded"); };
        ad.onAdFailedToLoad = [this](const AdError& e) {
            lastError = e;
            Note("failed to load");
        };
        ad.onAdOpening = [this] { Note("opened"); };
        ad.onAdClosed = [this] { Note("closed"); };
        ad.onAdFailedToShow = [this](const AdError& e) {
            lastError = e;
            Note("failed to show");
        };
        ad.onPaidEvent = [this](const engine::AdValue& v) {
            paid = v;
            Note("paid");
        };
    }
    void Listen(engine::RewardedAd& ad) {
        // The cast selects the base overload, which sets the shared callbacks. Without it the call
        // would pick this same function again and recurse without end.
        Listen(static_cast<engine::FullScreenAd&>(ad));
        ad.onUserEarnedReward = [this](const engine::Reward& r) {
            reward = r;
            Note("reward");
        };
    }
    // Serves as a stop condition for StepUntil. It searches everything noted so far, so an old
    // entry has to be cleared before waiting for the same event a second time.
    bool Saw(const std::string& what) const {
        for (const auto& s : seen) {
            if (s.what == what) return true;
        }
        return false;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& s : seen) names.push_back(s.what);
        return names;
    }

private:
    void Note(std::string what) {
        // Frame and thread are read inside the callback, so they describe the moment of delivery
        // and not the moment a test looks at the list.
        seen.push_back({std::move(what), engine::Time::frameCount(), engine::MainThread::IsMainThread()});
    }
};

engine::AdRequest GameRequest() { return {{"game"}, {{"color_bg", "9B30FF"}}}; }

class AdsTest : public ::testing::Test {
protected:
    // A fixed seed keeps the delays a test does not set the same from run to run.
    enginetest::EngineHarness harness{7};
    Recorder recorder;

    // Returns an ad that is ready to show, with the "loaded" note already removed, so a test can
    // compare the whole list against the show events alone. The clear leaves lastError, reward and
    // paid as they were.
    std::shared_ptr<engine::RewardedAd> LoadedRewarded() {
        auto ad = engine::Services::Ads().CreateRewarded("rewarded-unit");
        recorder.Listen(*ad);
        ad->Load(GameRequest());
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot
        // stand in a function that returns one. After a failed load the test therefore still goes
        // on with an unloaded ad.
        EXPECT_TRUE(harness.StepUntil([&] { return ad->IsLoaded(); }));
        recorder.seen.clear();
        return ad;
    }
};

TEST_F(AdsTest, StartUpReportsEveryAdapterAfterItsDelayAndKeepsTheOptions) {
    Ads().SetAdapterStatuses(
        {{"LocalA", {engine::AdapterState::Ready, "Ready"}}, {"LocalB", {engine::AdapterState::NotReady, "Timeout"}}});
    // Both ends of the range are equal, so there is nothing left to draw: three steps bring no
    // answer, and the fourth brings it on frame asked + 4.
    Ads().SetInitializeDelay({4, 4});
    auto& ads = engine::Services::Ads();
    ads.SetAppPauseOnBackground(true);
    ads.SetRequestConfiguration({{"TEST-DEVICE-1"}});

    engine::AdapterStatusMap got;
    int64_t frame = -1;
    bool onMain = false;
    const int64_t asked = engine::Time::frameCount();
    // The callback writes to locals by reference. That holds because the answer arrives inside a
    // harness.Step below, while this test body is still running.
    ads.Initialize([&](const engine::AdapterStatusMap& statuses) {
        got = statuses;
        frame = engine::Time::frameCount();
        onMain = engine::MainThread::IsMainThread();
    });
    harness.Step(3);
    EXPECT_TRUE(got.empty());
    harness.Step();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got["LocalA"].state, engine::AdapterState::Ready);
    EXPECT_EQ(got["LocalB"].state, engine::AdapterState::NotReady);
    EXPECT_EQ(got["LocalB"].description, "Timeout");
    EXPECT_EQ(frame, asked + 4);
    EXPECT_TRUE(onMain);
    EXPECT_EQ(Ads().initializeCount(), 1);
    EXPECT_TRUE(Ads().appPauseOnBackground());
    EXPECT_EQ(Ads().requestConfiguration().testDeviceIds, std::vector<std::string>{"TEST-DEVICE-1"});
}

TEST_F(AdsTest, NoFillFailsTheLoadWithItsErrorAndOnlyForItsFormat) {
    Ads().SetFill(AdFormat::Interstitial, false);
    Ads().SetLoadDelay(AdFormat::Interstitial, {2, 2});
    Ads().SetLoadDelay(AdFormat::Rewarded, {2, 2});
    auto interstitial = engine::Services::Ads().CreateInterstitial("inter-unit");
    auto rewarded = engine::Services::Ads().CreateRewarded("rewarded-unit");
    // A second recorder keeps the two ads apart; with one list a "loaded" could not be traced to
    // its ad.
    Recorder rewardedEvents;
    recorder.Listen(*interstitial);
    rewardedEvents.Listen(*rewarded);

    interstitial->Load(GameRequest());
    rewarded->Load(GameRequest());
    harness.Step(2);
    EXPECT_EQ(recorder.Names(), std::vector<std::string>{"failed to load"});
    EXPECT_EQ(recorder.lastError.code, LocalAdsService::kNoFillCode);
    EXPECT_FALSE(interstitial->IsLoaded());
    EXPECT_TRUE(interstitial->ResponseAdapterName().empty());
    EXPECT_TRUE(rewarded->IsLoaded());

    // Fill is still off here, so the load fails again, now with the steered code 2 in place of
    // kNoFillCode. The same ad object accepts a new load after a failed one.
    Ads().SetLoadError(AdFormat::Interstitial, {2, "Network error."});
    interstitial->Load(GameRequest());
    harness.Step(2);
    EXPECT_EQ(recorder.lastError.code, 2);
    EXPECT_EQ(recorder.lastError.message, "Network error.");
    EXPECT_FALSE(interstitial->IsLoaded());
}

TEST_F(AdsTest, LoadRecordsTheRequestAndTellsTheAdapterThatFilledIt) {
    Ads().SetLoadDelay(AdFormat::Interstitial, {3, 3});
    Ads().SetResponseAdapterName("MediationAdapterX");
    auto ad = engine::Services::Ads().CreateInterstitial("inter-unit");
    recorder.Listen(*ad);
    ad->Load(GameRequest());
    harness.Step(2);
    EXPECT_FALSE(ad->IsLoaded());
    harness.Step();
    EXPECT_TRUE(ad->IsLoaded());
    EXPECT_EQ(ad->ResponseAdapterName(), "MediationAdapterX");

    const auto& calls = Ads().calls();
    // Creating and loading make one entry each. Asking IsLoaded or ResponseAdapterName in between
    // adds none, which is why the count stays at two.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].kind, LocalAdsService::AdCall::Kind::Create);
    EXPECT_EQ(calls[1].kind, LocalAdsService::AdCall::Kind::Load);
    EXPECT_EQ(calls[1].format, AdFormat::Interstitial);
    EXPECT_EQ(calls[1].unitId, "inter-unit");
    EXPECT_EQ(calls[1].request.keywords, std::vector<std::string>{"game"});
    EXPECT_EQ(calls[1].request.extras.at("color_bg"), "9B30FF");
}

TEST_F(AdsTest, RewardedShowGivesOpenedRewardPaidAndClosedInOrderOnTheMainThread) {
    // All steering comes before LoadedRewarded, and the show length of 30 frames is fixed so that
    // the frames below can be written out.
    Ads().SetReward({"coins", 5});
    Ads().SetPaidValue(AdFormat::Rewarded, {1500, "EUR", AdValuePrecision::Precise});
    Ads().SetShowDuration(AdFormat::Rewarded, {30, 30});
    auto ad = LoadedRewarded();

    const int64_t shown = engine::Time::frameCount();
    ad->Show();
    EXPECT_FALSE(ad->IsLoaded()) << "a shown ad is used up";
    ASSERT_TRUE(harness.StepUntil([&] { return recorder.Saw("closed"); }));

    // Traced for a show on frame 100: opened on 101, thirty frames of showing end on 131 with
    // reward and then paid, and closed follows on 132. Reward and paid share a frame, so their
    // order in the list is the only thing that tells them apart.
    const std::vector<Seen> expected{{"opened", shown + 1, true},
                                     {"reward", shown + 31, true},
                                     {"paid", shown + 31, true},
                                     {"closed", shown + 32, true}};
    EXPECT_EQ(recorder.seen, expected);
    EXPECT_EQ(recorder.reward.type, "coins");
    EXPECT_EQ(recorder.reward.amount, 5);
    EXPECT_EQ(recorder.paid.valueMicros, 1500);
    EXPECT_EQ(recorder.paid.currencyCode, "EUR");
    EXPECT_EQ(recorder.paid.precision, AdValuePrecision::Precise);
}

TEST_F(AdsTest, ARewardedAdClosedEarlyPaysAndClosesWithoutItsReward) {
    Ads().SetShowDuration(AdFormat::Rewarded, {12, 12});
    Ads().SetWatchedToEnd(false);
    auto ad = LoadedRewarded();
    const int64_t shown = engine::Time::frameCount();
    ad->Show();
    ASSERT_TRUE(harness.StepUntil([&] { return recorder.Saw("closed"); }));
    // With 12 frames of showing the offsets are 1, then 1 + 12 = 13, then 14. The payment does not
    // depend on watching to the end; only the reward is missing.
    const std::vector<Seen> expected{
        {"opened", shown + 1, true}, {"paid", shown + 13, true}, {"closed", shown + 14, true}};
    EXPECT_EQ(recorder.seen, expected);

    Ads().SetWatchedToEnd(true);
    // The first round's "closed" is still in the list. Left there, the wait after the second show
    // would be satisfied at once and the reward check would run too early.
    recorder.seen.clear();
    // The show used the ad up, so the same object has to be loaded again before it can be shown
    // again.
    ad->Load(GameRequest());
    ASSERT_TRUE(harness.StepUntil([&] { return ad->IsLoaded(); }));
    ad->Show();
    ASSERT_TRUE(harness.StepUntil([&] { return recorder.Saw("closed"); }));
    EXPECT_TRUE(recorder.Saw("reward")) << "watched to the end again";
}

TEST_F(AdsTest, InterstitialShowPaysAndCloses) {
    Ads().SetShowDuration(AdFormat::Interstitial, {10, 10});
    Ads().SetPaidValue(AdFormat::Interstitial, {2500, "USD", AdValuePrecision::Estimated});
    auto ad = engine::Services::Ads().CreateInterstitial("inter-unit");
    recorder.Listen(*ad);
    ad->Load(GameRequest());
    ASSERT_TRUE(harness.StepUntil([&] { return ad->IsLoaded(); }));
    recorder.seen.clear();
    ad->Show();
    ASSERT_TRUE(harness.StepUntil([&] { return recorder.Saw("closed"); }));
    // The extra parentheses keep the commas inside the braces from being read as separators
    // between macro arguments.
    EXPECT_EQ(recorder.Names(), (std::vector<std::string>{"opened", "paid", "closed"}));
    EXPECT_EQ(recorder.paid.valueMicros, 2500);
    EXPECT_EQ(recorder.paid.precision, AdValuePrecision::Estimated);
}

struct ShowFailureCase {
    // One row per cause: load says whether an ad is loaded before the show, and an empty steered
    // leaves the service without a forced failure, so that the first row fails for lack of a
    // loaded ad alone.
    const char* name;
    bool load;
    std::optional<AdError> steered;
    int expectedCode;
};

TEST_F(AdsTest, ShowFailsWithTheSteeredErrorOrWhenNothingIsLoaded) {
    const ShowFailureCase cases[] = {
        {"not loaded", false, std::nullopt, LocalAdsService::kNotReadyCode},
        {"steered failure", true, AdError{7, "Activity is gone."}, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ads().SetShowFailure(AdFormat::Rewarded, c.steered);
        Recorder events;
        auto ad = engine::Services::Ads().CreateRewarded("rewarded-unit");
        events.Listen(*ad);
        if (c.load) {
            ad->Load(GameRequest());
            ASSERT_TRUE(harness.StepUntil([&] { return ad->IsLoaded(); }));
            events.seen.clear();
        }
        const int64_t shown = engine::Time::frameCount();
        ad->Show();
        // Stepping far beyond the failure gives a stray "opened" or "closed" time to appear, and
        // the exact list on the next line would then fail.
        harness.Step(200);
        ASSERT_EQ(events.Names(), std::vector<std::string>{"failed to show"});
        EXPECT_EQ(events.seen[0].frame, shown + 1);
        EXPECT_EQ(events.lastError.code, c.expectedCode);
        EXPECT_FALSE(ad->IsLoaded());
    }
}

// The first load is due 5 frames after it starts, the second starts on frame 2 and is due on frame
// 7. Ten more steps pass both, yet a single answer is heard.
TEST_F(AdsTest, ALaterLoadOrADestroyDropsTheEarlierAnswer) {
    Ads().SetLoadDelay(AdFormat::Interstitial, {5, 5});
    auto ad = engine::Services::Ads().CreateInterstitial("inter-unit");
    recorder.Listen(*ad);
    ad->Load(GameRequest());
    harness.Step(2);
    Ads().SetFill(AdFormat::Interstitial, false);
    ad->Load(GameRequest());
    harness.Step(10);
    EXPECT_EQ(recorder.Names(), std::vector<std::string>{"failed to load"});

    Ads().SetFill(AdFormat::Interstitial, true);
    ad->Load(GameRequest());
    harness.Step(2);
    // Two frames into a five-frame load, so the answer is still outstanding. The ten steps after
    // it run past the due frame and the list must not grow.
    ad->Destroy();
    harness.Step(10);
    EXPECT_EQ(recorder.Names(), std::vector<std::string>{"failed to load"});
    EXPECT_FALSE(ad->IsLoaded());

    enginetest::LogCapture log;
    ad->Load(GameRequest());
    ad->Show();
    harness.Step(10);
    // Load and Show on a destroyed ad each log one line, hence 2, and neither raises an event: the
    // list still holds the one failure from earlier.
    EXPECT_EQ(log.Count("was destroyed"), 2u);
    EXPECT_EQ(recorder.seen.size(), 1u);
}

TEST_F(AdsTest, AnAdDroppedWhileLoadingStillAnswers) {
    Ads().SetLoadDelay(AdFormat::Rewarded, {3, 3});
    auto ad = engine::Services::Ads().CreateRewarded("rewarded-unit");
    recorder.Listen(*ad);
    ad->Load(GameRequest());
    // Lets go of the test's only handle while the load is pending. The answer still arrives on the
    // third frame, so a callback may run after its caller has forgotten the ad.
    ad.reset();
    harness.Step(3);
    EXPECT_EQ(recorder.Names(), std::vector<std::string>{"loaded"});
}

// A whole rewarded round on the stand-in's own drawn delays.
std::vector<Seen> RewardedRound(uint32_t seed) {
    // Each round has its own harness, so it starts over from the given seed. Locals are destroyed
    // in reverse order: the ad goes before the recorder its callbacks point to.
    enginetest::EngineHarness harness(seed);
    Recorder recorder;
    auto ad = engine::Services::Ads().CreateRewarded("rewarded-unit");
    recorder.Listen(*ad);
    ad->Load(GameRequest());
    harness.StepUntil([&] { return ad->IsLoaded(); });
    ad->Show();
    harness.StepUntil([&] { return recorder.Saw("closed"); });
    return recorder.seen;
}

TEST(AdsDeterminismTest, TheSameSeedRepeatsTheFramesOfEveryEvent) {
    const auto first = RewardedRound(11);
    // Loaded, opened, reward, paid and closed. The fixed count also stops two empty or cut-short
    // rounds from passing as equal.
    ASSERT_EQ(first.size(), 5u);
    EXPECT_EQ(RewardedRound(11), first);

    // Two seeds may happen to draw the same delays, so one differing round among seeds 1 to 5 is
    // enough, and the loop ends at the first one found.
    bool seedMatters = false;
    for (uint32_t seed = 1; seed <= 5 && !seedMatters; ++seed) seedMatters = RewardedRound(seed) != first;
    EXPECT_TRUE(seedMatters) << "the drawn delays come from the seed";
}

}  // namespace
