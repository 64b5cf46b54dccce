/*
 * Checks that nothing set on the local services, and no answer still due from them, survives from
 * one engine harness to the next. A helper steers the services and leaves an ad load and a config
 * fetch unanswered; the first harness then goes out of scope and a second one is built in the same
 * test. The service accessors are read again after that, so a value or recorded call left over
 * from the first part would show.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/sdk/Services.h"
#include "tests/support/EngineHarness.h"

namespace {

class NullShop : public engine::StoreListener {
public:
    // One count for all four callbacks: a start, a failed start, a delivery or a failed purchase
    // each raises it, so a total that stays at 1 shows that none of them came again.
    int answers = 0;
    void OnInitialized() override { ++answers; }
    void OnInitializeFailed(engine::InitializationFailureReason) override { ++answers; }
    engine::PurchaseProcessingResult ProcessPurchase(const engine::Product&) override {
        ++answers;
        return engine::PurchaseProcessingResult::Complete;
    }
    void OnPurchaseFailed(const engine::Product&, engine::PurchaseFailureReason) override { ++answers; }
};

// Steers and uses every stand-in, leaving answers and continuations still to come.
void LeaveEverythingMidWay(NullShop& shop, int& continuations) {
    auto& ads = engine::Services::LocalAds();
    ads.SetFill(engine::AdFormat::Rewarded, false);
    ads.SetAppPauseOnBackground(true);
    auto ad = engine::Services::Ads().CreateRewarded("unit");
    ad->onAdFailedToLoad = [&continuations](const engine::AdError&) { ++continuations; };
    ad->Load({});

    auto& store = engine::Services::LocalPurchases();
    store.SetPurchaseFailure(engine::PurchaseFailureReason::UserCancelled);
    // With no delay the store answers within the single step the test takes next, while the ad and
    // the fetch stay unanswered.
    store.SetInitializeDelay({0, 0});
    engine::Services::Purchases().Initialize(shop, {{"p", engine::ProductType::Consumable}});

    engine::Services::Analytics().SetAnalyticsCollectionEnabled(false);
    engine::Services::Analytics().SetUserId("someone");
    engine::Services::Attribution().TrackEvent({"abc123", 1.0, "USD"});

    auto& remote = engine::Services::LocalRemoteConfig();
    remote.SetDependencyStatus(engine::DependencyStatus::UnavailableOther);
    remote.SetFetchOutcome(engine::FetchOutcome::Throttled);
    remote.SetServerValues({{"Gold", 1}});
    engine::Services::RemoteConfig()
        .FetchAsync(std::chrono::seconds(0))
        ->ContinueWith([&continuations](const engine::ServiceTask&) { ++continuations; });

    engine::Services::Notifications().Schedule({1, 60, "t", "x", "Ticker", "s", "l"});
}

TEST(ServicesResetTest, EngineResetPutsEveryStandInBackToItsDefaults) {
    NullShop shop;
    // The callbacks hold this counter by reference and the store holds the shop, so both are
    // declared outside the harness blocks and outlive them.
    int continuations = 0;
    {
        enginetest::EngineHarness harness;
        LeaveEverythingMidWay(shop, continuations);
        harness.Step();
        ASSERT_EQ(shop.answers, 1) << "the store started";
    }
    enginetest::EngineHarness harness;
    // The steps give a leftover answer time to arrive; counts checked at once would prove little.
    harness.Step(200);
    EXPECT_EQ(continuations, 0) << "nothing asked before the reset answers after it";
    EXPECT_EQ(shop.answers, 1);

    const auto& ads = engine::Services::LocalAds();
    EXPECT_TRUE(ads.calls().empty());
    EXPECT_FALSE(ads.appPauseOnBackground());
    auto ad = engine::Services::Ads().CreateRewarded("unit");
    ad->Load({});
    // The helper had switched the rewarded fill off, so this load can only succeed if that was
    // undone.
    EXPECT_TRUE(harness.StepUntil([&] { return ad->IsLoaded(); }, 200)) << "fill is back on";

    const auto& store = engine::Services::LocalPurchases();
    EXPECT_TRUE(store.calls().empty());
    EXPECT_FALSE(store.IsInitialized());

    const auto& analytics = engine::Services::LocalAnalytics();
    EXPECT_TRUE(analytics.collectionEnabled());
    EXPECT_TRUE(analytics.userId().empty());
    EXPECT_TRUE(engine::Services::LocalAttribution().events().empty());

    auto& remote = engine::Services::LocalRemoteConfig();
    EXPECT_TRUE(remote.calls().empty());
    // The helper gave the server the value 1 for this key; had it survived a fetch, the source
    // would not be Static.
    EXPECT_EQ(remote.GetValue("Gold").source(), engine::ValueSource::Static);
    auto check = engine::Services::RemoteConfig().CheckAndFixDependenciesAsync();
    EXPECT_TRUE(harness.StepUntil([&] { return check->isDone(); }, 200));
    EXPECT_EQ(check->result(), engine::DependencyStatus::Available);

    EXPECT_TRUE(engine::Services::LocalNotifications().scheduled().empty());
}

}  // namespace
