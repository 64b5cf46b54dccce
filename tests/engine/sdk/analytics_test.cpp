/*
 * Sends events through the analytics and attribution interfaces and reads them back from the local
 * services that record them. Each fixture or test holds a harness for its whole length, calls the
 * game-facing side, then compares the recorded lists with what was sent. Beyond plain recording,
 * the tests pin the bound on kept events, the loss of events while collection is off, use from a
 * second thread and the refusal of malformed tokens.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "engine/sdk/Services.h"
#include "tests/support/EngineHarness.h"

using engine::AnalyticsParameter;

namespace {

class AnalyticsTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so the harness exists before the two references
    // below are fetched. Both lead to the same service: one sends, the other inspects.
    enginetest::EngineHarness harness;
    engine::AnalyticsService& analytics = engine::Services::Analytics();
    engine::LocalAnalyticsService& local = engine::Services::LocalAnalytics();
};

TEST_F(AnalyticsTest, EventsAreRecordedInOrderWithTheirParameters) {
    analytics.LogEvent("STORY_PLAY_LEVEL_005");
    // The three literals end up as different stored types: 0.0015 as double, "USD" as std::string
    // and 3 as int64_t. std::get below needs exactly these types and throws on any other.
    analytics.LogEvent("paid_ad_impression", {{"value", 0.0015}, {"currency", "USD"}, {"precision", 3}});
    analytics.LogEvent("paid_inapp", {{"value", 2.99}, {"currency", std::string("EUR")}, {"product_id", "RemoveAds"}});

    const auto events = local.events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].name, "STORY_PLAY_LEVEL_005");
    EXPECT_TRUE(events[0].parameters.empty());

    const auto& paid = events[1].parameters;
    EXPECT_EQ(events[1].name, "paid_ad_impression");
    ASSERT_EQ(paid.size(), 3u);
    EXPECT_EQ(paid[0].name, "value");
    EXPECT_EQ(std::get<double>(paid[0].value), 0.0015);
    EXPECT_EQ(std::get<std::string>(paid[1].value), "USD");
    EXPECT_EQ(std::get<int64_t>(paid[2].value), 3);
    EXPECT_EQ(std::get<std::string>(events[2].parameters[2].value), "RemoveAds");
}

TEST_F(AnalyticsTest, ALongSessionKeepsTheLatestEventsInOrderWithinABound) {
    constexpr size_t kept = engine::LocalAnalyticsService::kEventsKept;
    // Well past the bound, and with the extra 3 not a round multiple of it, so trimming has
    // happened and the list need not end right after a trim.
    const size_t logged = 5 * kept + 3;
    for (size_t i = 0; i < logged; ++i) analytics.LogEvent("event_" + std::to_string(i));

    const auto events = local.events();
    ASSERT_GE(events.size(), kept);
    EXPECT_LE(events.size(), 2 * kept);
    for (size_t i = 0; i < events.size(); ++i) {
        // The kept events must be the last ones without a gap. With 23 logged and 6 kept, for
        // example, index 0 is event_17 (23 - 6 + 0) and index 5 is event_22.
        EXPECT_EQ(events[i].name, "event_" + std::to_string(logged - events.size() + i)) << i;
    }
}

TEST_F(AnalyticsTest, NothingIsCollectedWhileCollectionIsOff) {
    analytics.SetAnalyticsCollectionEnabled(false);
    analytics.LogEvent("TRAINING_PLAY");
    analytics.LogEvent("paid_inapp", {{"value", 0.99}});
    EXPECT_TRUE(local.events().empty());
    EXPECT_FALSE(local.collectionEnabled());

    analytics.SetAnalyticsCollectionEnabled(true);
    analytics.LogEvent("PVP_PLAY");
    // Exactly one event: those logged while collection was off are lost, not held back and
    // delivered once it is on again.
    ASSERT_EQ(local.events().size(), 1u);
    EXPECT_EQ(local.events()[0].name, "PVP_PLAY");
}

TEST_F(AnalyticsTest, StartUpFromATaskThreadSetsUserAndIdleTimeOut) {
    EXPECT_EQ(local.sessionTimeout(), std::chrono::minutes(30)) << "the service's own default";
    std::thread task([this] {
        analytics.SetAnalyticsCollectionEnabled(true);
        analytics.SetUserId("device-123");
        analytics.SetSessionTimeoutDuration(std::chrono::minutes(10));
        analytics.LogEvent("Login");
    });
    // Logged while the task thread may still be running, so "Login" can land before or after it.
    // The test therefore checks the number of events and not their order.
    analytics.LogEvent("SURVIVAL_PLAY");
    // Joining first means that all of the thread's calls have finished before their results are
    // read.
    task.join();
    EXPECT_EQ(local.userId(), "device-123");
    EXPECT_EQ(local.sessionTimeout(), std::chrono::minutes(10));
    EXPECT_EQ(local.events().size(), 2u);
}

TEST(AttributionTest, EventsAndAdRevenueAreRecordedAsSent) {
    enginetest::EngineHarness harness;
    auto& attribution = engine::Services::Attribution();
    attribution.TrackEvent({"qtwbnm", std::nullopt, ""});
    attribution.TrackEvent({"zh7mwe", 2.99, "EUR"});
    attribution.TrackAdRevenue({"local_ads", 0.0015, "USD", "LocalAdapter", "rewarded-unit", "Revive"});

    const auto events = engine::Services::LocalAttribution().events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].token, "qtwbnm");
    EXPECT_FALSE(events[0].revenue);
    EXPECT_EQ(events[1].token, "zh7mwe");
    // Comparing an optional with a number also checks that it holds one, since an empty optional
    // equals no value.
    EXPECT_EQ(events[1].revenue, 2.99);
    EXPECT_EQ(events[1].currency, "EUR");

    const auto revenues = engine::Services::LocalAttribution().adRevenues();
    ASSERT_EQ(revenues.size(), 1u);
    EXPECT_EQ(revenues[0].source, "local_ads");
    EXPECT_EQ(revenues[0].revenue, 0.0015);
    EXPECT_EQ(revenues[0].currency, "USD");
    EXPECT_EQ(revenues[0].network, "LocalAdapter");
    EXPECT_EQ(revenues[0].unit, "rewarded-unit");
    EXPECT_EQ(revenues[0].placement, "Revive");
}

TEST(AttributionTest, AMalformedTokenIsRefusedWithAnError) {
    enginetest::EngineHarness harness;
    enginetest::LogCapture log;
    // Empty, one character short, one too long, upper case, and a hyphen inside. The tokens
    // accepted in the test above have six characters, lower-case letters or digits. Each refusal
    // logs one error, which gives the 5 below.
    for (const char* token : {"", "qtwbn", "qtwbnmx", "QTWBNM", "qtw-nm"}) {
        SCOPED_TRACE(token);
        engine::Services::Attribution().TrackEvent({token, 1.0, "USD"});
    }
    EXPECT_TRUE(engine::Services::LocalAttribution().events().empty());
    EXPECT_EQ(log.Count("error: Attribution event refused"), 5u);
}

}  // namespace
