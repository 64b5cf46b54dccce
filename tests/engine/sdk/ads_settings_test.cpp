#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/sdk/LocalAdsSettings.h"
#include "engine/sdk/Services.h"
#include "engine/settings/Settings.h"
#include "tests/support/EngineHarness.h"

namespace {

using engine::AdFormat;
using Json = engine::Settings::Json;

engine::AdRequest Request() { return {{"game"}, {}}; }

// Frames from a load to its answer, and whether it filled.
struct LoadAnswer {
    // Stays -1 until a callback answers, which is also what ends the wait in Load.
    int64_t frames = -1;
    bool filled = false;
};

// Both callbacks write to locals of this function by reference, so the ad is waited for here and
// not handed out. With no answer within 400 frames the result keeps frames at -1, and the callers'
// comparisons fail.
LoadAnswer Load(enginetest::EngineHarness& harness, AdFormat format) {
    auto& ads = engine::Services::Ads();
    std::shared_ptr<engine::FullScreenAd> ad;
    if (format == AdFormat::Rewarded) {
        ad = ads.CreateRewarded("unit");
    } else {
        ad = ads.CreateInterstitial("unit");
    }
    LoadAnswer answer;
    const int64_t asked = engine::Time::frameCount();
    ad->onAdLoaded = [&] { answer = {engine::Time::frameCount() - asked, true}; };
    ad->onAdFailedToLoad = [&](const engine::AdError&) { answer = {engine::Time::frameCount() - asked, false}; };
    ad->Load(Request());
    harness.StepUntil([&] { return answer.frames >= 0; }, 400);
    return answer;
}

TEST(LocalAdsSettingsTest, TheSettingSteersFillDelaysAndTheWatchedEnd) {
    enginetest::EngineHarness harness;
    engine::Settings::Set("localAds", Json::parse(R"({
        "startFrames": 7,
        "interstitial": {"fill": false, "loadFrames": 4},
        "rewarded": {"loadFrames": [9, 9], "showFrames": 3, "watchedToEnd": false}
    })"));
    engine::ApplyLocalAdsSettings();

    // A load that does not fill still takes its configured delay before it reports the failure.
    const LoadAnswer interstitial = Load(harness, AdFormat::Interstitial);
    EXPECT_EQ(interstitial.frames, 4);
    EXPECT_FALSE(interstitial.filled);
    const LoadAnswer rewarded = Load(harness, AdFormat::Rewarded);
    EXPECT_EQ(rewarded.frames, 9);
    EXPECT_TRUE(rewarded.filled) << "a key left out keeps the default";

    int64_t started = -1;
    const int64_t asked = engine::Time::frameCount();
    engine::Services::Ads().Initialize([&](const engine::AdapterStatusMap&) { started = engine::Time::frameCount(); });
    harness.Step(10);
    EXPECT_EQ(started - asked, 7);

    auto ad = engine::Services::Ads().CreateRewarded("unit");
    bool earned = false, closed = false;
    ad->onUserEarnedReward = [&](const engine::Reward&) { earned = true; };
    ad->onAdClosed = [&] { closed = true; };
    ad->Load(Request());
    // Nine frames is exactly the load delay set above, so the ad is ready to show. The six frames
    // after Show outlast the 3 of showFrames.
    harness.Step(9);
    ad->Show();
    harness.Step(6);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(earned) << "the player closes the video early";
}

TEST(LocalAdsSettingsTest, AWrongShapeIsLoggedAndKeepsTheDefault) {
    // The expected delay tells which value survived. A bad "loadFrames", or a setting that is no
    // object at all, leaves the 5 set in code before applying. A fault elsewhere, such as in
    // "fill", leaves the game's own 60 in place to be applied over that 5.
    struct Case {
        const char* setting;
        const char* named;
        int64_t rewardedLoadFrames;  // the game's 60 where the value merges into the asset settings
    };
    const Case cases[] = {
        {R"("everything")", "\"localAds\" is not an object", 5},
        {R"({"rewarded": {"fill": "yes"}})", "localAds/rewarded/fill", 60},
        {R"({"rewarded": {"loadFrames": [9, 2]}})", "localAds/rewarded/loadFrames", 5},
        {R"({"rewarded": {"loadFrames": -1}})", "localAds/rewarded/loadFrames", 5},
        {R"({"interstitial": 3})", "localAds/interstitial", 60},
        {R"({"startFrames": [1, 2, 3]})", "localAds/startFrames", 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        enginetest::EngineHarness harness;
        engine::Services::LocalAds().SetLoadDelay(AdFormat::Rewarded, {5, 5});
        // Capture has to begin before the settings are applied, because that is when the complaint
        // is expected.
        enginetest::LogCapture log;
        engine::Settings::Set("localAds", Json::parse(c.setting));
        engine::ApplyLocalAdsSettings();
        EXPECT_TRUE(log.Contains(c.named)) << log.All();
        const LoadAnswer rewarded = Load(harness, AdFormat::Rewarded);
        EXPECT_EQ(rewarded.frames, c.rewardedLoadFrames);
        EXPECT_TRUE(rewarded.filled);
    }
}

TEST(LocalAdsSettingsTest, TheGameSettingsWatchEveryVideoOnFixedDelays) {
    enginetest::EngineHarness harness;
    engine::ApplyLocalAdsSettings();
    engine::Random::InitState(5);
    const LoadAnswer rewarded = Load(harness, AdFormat::Rewarded);
    // The first value drawn after the load must equal the first value after seeding again with 5.
    // Had the load drawn even one number, this would be the second of the sequence or later.
    const float next = engine::Random::value();
    engine::Random::InitState(5);
    EXPECT_EQ(engine::Random::value(), next) << "the ads draw nothing from the game's generator";
    EXPECT_TRUE(rewarded.filled);

    auto ad = engine::Services::Ads().CreateRewarded("unit");
    bool earned = false;
    ad->onUserEarnedReward = [&](const engine::Reward&) { earned = true; };
    ad->Load(Request());
    // The ad is shown once it reports itself loaded, so this part does not depend on the length of
    // the game's delay.
    harness.StepUntil([&] { return ad->IsLoaded(); }, 400);
    ad->Show();
    harness.StepUntil([&] { return earned; }, 400);
    EXPECT_TRUE(earned) << "a headless session watches every video to its end";
}

}  // namespace
