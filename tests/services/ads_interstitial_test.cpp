/*
 * Puts interstitial requests through a full ads scene and checks three things: whether an ad was
 * shown, what the record of ads says, and that the player still reaches the destination scene. A
 * table runs the gate in a new scene for each row; the other tests share a fixture and cover
 * back-to-back steps, the skip after a tripling video, a failed show and requests before the
 * service has started. The service is started before an ad can be shown, and frames pass only when
 * the harness steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/SceneManager.h"
#include "tests/services/AdsFixture.h"

namespace {

using adstest::AdsScene;
using adstest::AdsTest;
using adstest::Remote;
using engine::AdFormat;

bool AtHome() { return engine::SceneManager::GetActiveSceneName() == "HomeScene"; }

Remote Applied(bool withTime, int displayTime, bool skipAfterTripling = false) {
    return {true,
            {{"isShowAdsWithTime", withTime},
             {"adsDisplayTime", int64_t{displayTime}},
             {"isNotShowInterAfterCloseRewardAds", skipAfterTripling}}};
}

// Two separate expectations, because an ad can show without restarting the pacing clock: that
// happens before remote values arrive and with pacing switched off.
struct GateRow {
    const char* name;
    bool loaded;
    bool removeAds;
    bool online;
    Remote remote;
    double secondsSinceLast;
    bool shown;
    bool clockRestarted;
};

// The pacing limit is inclusive: with 45 s configured, 44.9 s is skipped and 45 s shows. A request
// stopped for another reason at 45 s must leave the clock alone.
TEST(AdsInterstitialTest, TheGateShowsAnAdOnlyWhenEverythingAllowsItAndAlwaysReachesTheDestination) {
    const GateRow rows[] = {
        {"before remote values, loaded", true, false, true, {}, 0, true, false},
        {"before remote values, nothing loaded", false, false, true, {}, 0, false, false},
        {"before remote values, ads removed", true, true, true, {}, 0, false, false},
        {"before remote values, offline", true, false, false, {}, 0, false, false},
        {"paced, 30 s of 45", true, false, true, Applied(true, 45), 30, false, false},
        {"paced, 44.9 s of 45", true, false, true, Applied(true, 45), 44.9, false, false},
        {"paced, 45 s of 45", true, false, true, Applied(true, 45), 45, true, true},
        {"paced, 45 s of 45, nothing loaded", false, false, true, Applied(true, 45), 45, false, false},
        {"paced, 45 s of 45, ads removed", true, true, true, Applied(true, 45), 45, false, false},
        {"paced, 45 s of 45, offline", true, false, false, Applied(true, 45), 45, false, false},
        {"paced, 70 s of 60", true, false, true, Applied(true, 60), 70, true, true},
        {"pacing switched off, 0 s", true, false, true, Applied(false, 45), 0, true, false},
    };
    for (const GateRow& row : rows) {
        SCOPED_TRACE(row.name);
        AdsScene s;
        // Set before the scene is built, so that the start-up load already finds no ad.
        if (!row.loaded) AdsScene::Service().SetFill(AdFormat::Interstitial, false);
        s.Build(row.remote);
        s.StartAds();
        ASSERT_EQ(s.ads->interstitial->IsLoaded(), row.loaded);
        // Ads are removed and the network is cut only after the load, so a loaded ad is at hand
        // and the gate itself has to refuse it.
        s.hub->UserEmpty.removeAds = row.removeAds;
        engine::Network::SetReachable(row.online);
        const engine::DateTime started = engine::OS::Now();
        adstest::SetClock(row.secondsSinceLast);

        s.ads->ShowInterstitial(TypeInterstitial::Claim);
        // No frame has passed since the request: the choice between showing and skipping is made
        // within the call.
        EXPECT_EQ(s.Shows(AdFormat::Interstitial), row.shown ? 1u : 0u);
        EXPECT_EQ(s.LastRecord().outcome, row.shown ? AdRecord::Outcome::Showing : AdRecord::Outcome::Skipped);
        EXPECT_EQ(s.ads->dateTimeShowAds.ToString(), (row.clockRestarted ? engine::OS::Now() : started).ToString());
        if (row.shown) {
            s.harness.Step();
            EXPECT_FALSE(s.overlay->IsLoading()) << "the destination waits for the ad to close";
        }
        ASSERT_TRUE(s.harness.StepUntil(AtHome, 120)) << "the destination is reached";
        EXPECT_EQ(s.LastRecord().outcome, row.shown ? AdRecord::Outcome::Watched : AdRecord::Outcome::Skipped);
        const auto events = s.Events();
        EXPECT_EQ(std::count(events.begin(), events.end(), "INTERSTITIAL_ADS"), row.shown ? 1 : 0);
    }
}

TEST_F(AdsTest, BeforeRemoteValuesEveryStepShowsAnAdWhenOneIsLoaded) {
    Build();
    StartAds();
    const std::pair<TypeInterstitial, const char*> steps[] = {{TypeInterstitial::NewGame, "GamePlay"},
                                                              {TypeInterstitial::Claim, "HomeScene"}};
    size_t shows = 0;
    for (const auto& [destination, scene] : steps) {
        ads->ShowInterstitial(destination);
        // Shows counts over the whole scene, so the expected total is 1 after the first step and 2
        // after the second.
        EXPECT_EQ(Shows(AdFormat::Interstitial), ++shows);
        const std::string expected = scene;
        ASSERT_TRUE(harness.StepUntil([&] { return engine::SceneManager::GetActiveSceneName() == expected; }, 60));
        // The close asked for the next interstitial.
        ASSERT_TRUE(harness.StepUntil([this] { return ads->interstitial->IsLoaded(); }, 60));
    }
}

TEST_F(AdsTest, AfterATriplingVideoTheNextStepIsSkippedOnceWhenTheSwitchIsOn) {
    // Pacing is off here, so only the skip after tripling can hold the ad back.
    Build(Applied(false, 45, true), FightMode::StoryMode);
    StartAds();
    ads->ShowRewardedAd(TypeAds::RewardX3WinGame);
    ASSERT_TRUE(harness.StepUntil([] { return !adstest::StoryResultCalls().empty(); }, 60));
    // The flag outlives the granted reward; the next ShowInterstitial uses it up and clears it,
    // which is why the second one shows.
    EXPECT_TRUE(ads->isRewardAdsShowing);
    harness.Step(3);

    ads->ShowInterstitial(TypeInterstitial::Claim);
    EXPECT_EQ(Shows(AdFormat::Interstitial), 0u);
    EXPECT_FALSE(ads->isRewardAdsShowing);
    ASSERT_TRUE(harness.StepUntil(AtHome, 60));
    ads->ShowInterstitial(TypeInterstitial::Claim);
    EXPECT_EQ(Shows(AdFormat::Interstitial), 1u) << "skipped once only";
}

TEST_F(AdsTest, AnInterstitialThatFailsToShowStillGoesOnAndAsksForTheNext) {
    Build();
    StartAds();
    Service().SetShowFailure(AdFormat::Interstitial, engine::AdError{7, "Activity is gone."});
    ads->ShowInterstitial(TypeInterstitial::Claim);
    ASSERT_TRUE(harness.StepUntil(AtHome, 60));
    // FailedToShow rather than Skipped: the gate let the ad through and the show itself failed.
    EXPECT_EQ(LastRecord().outcome, AdRecord::Outcome::FailedToShow);
    Service().SetShowFailure(AdFormat::Interstitial, std::nullopt);
    ASSERT_TRUE(harness.StepUntil([this] { return ads->interstitial->IsLoaded(); }, 60));
}

TEST_F(AdsTest, RequestInterAgainWaitsForTheStartedService) {
    Service().SetInitializeDelay({5, 5});
    Build();
    using Kind = engine::LocalAdsService::AdCall::Kind;
    const auto interstitialsMade = [] {
        int made = 0;
        for (const auto& call : AdsScene::Service().calls()) {
            // The conditional binds more loosely than the comparisons, so each call in the log
            // adds either 1 or 0.
            made += call.kind == Kind::Create && call.format == AdFormat::Interstitial ? 1 : 0;
        }
        return made;
    };
    ads->RequestInterAgain();
    EXPECT_EQ(interstitialsMade(), 0);
    StartAds();
    ads->RequestInterAgain();
    // One interstitial comes from the start-up and one from this request; the request made before
    // the start added none.
    EXPECT_EQ(interstitialsMade(), 2);
}

}  // namespace
