/*
 * Checks analytics in two parts. The fixture tests run the start-up that remote configuration
 * drives and look at which events reach the local service, and with which settings. The plain
 * tests need no scene: they compare the event names and parameters that AnalyticsEvents builds
 * with the expected text. An analytics object has to be registered before the start-up looks for
 * it, or it stays off and its events are dropped.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "engine/os/OS.h"
#include "services/AnalyticsEvents.h"
#include "tests/services/ServicesFixture.h"

using engine::AnalyticsParameter;

namespace {

engine::LocalAnalyticsService& Analytics() { return engine::Services::LocalAnalytics(); }

// Keeps the order in which the events were logged, so comparing the list also checks their
// sequence.
std::vector<std::string> EventNames() {
    std::vector<std::string> names;
    for (const auto& event : Analytics().events()) names.push_back(event.name);
    return names;
}

class AnalyticsTest : public ServicesFixture {
protected:
    // Analytics and remote configuration as the start scene holds them, stepped until the
    // remote-configuration start-up has switched analytics on.
    AnalyticsLogEvent* StartServices() {
        // Analytics is created before the remote configuration, whose start-up looks for it; an
        // instance registered too late is never switched on.
        auto* analytics = Create<AnalyticsLogEvent>("Analytics");
        Create<GameRemoteConfig>("RemoteConfig");
        EXPECT_TRUE(harness.StepUntil([analytics] { return analytics->analyticsInitialized; }, 600));
        return analytics;
    }
};

TEST_F(AnalyticsTest, EventsBeforeTheServicesAreReadyAreDroppedNotQueued) {
    enginetest::LogCapture log;
    auto* analytics = Create<AnalyticsLogEvent>("Analytics");
    Create<GameRemoteConfig>("RemoteConfig");
    // One frame lets the instance register itself, yet is too short for the start-up to finish, so
    // the three events below arrive too early.
    harness.Step();
    ASSERT_EQ(ObjectPooling::AnalyticsLogEvent.get(), analytics);
    analytics->LogEventWithString("TUTORIAL_PLAY");
    analytics->LogEventWithFloat("EARLY_FLOAT", "amount", 1.5f);
    analytics->LogEventParameter("EARLY_PARAMETER", {"level", 3});

    ASSERT_TRUE(harness.StepUntil([analytics] { return analytics->analyticsInitialized; }, 600));
    // Checked after the start-up and before any new event, so an early event that had been queued
    // would show up here.
    EXPECT_TRUE(EventNames().empty());
    EXPECT_TRUE(log.Contains("Login True"));

    analytics->LogEventWithString("TUTORIAL_PLAY");
    analytics->LogEventWithFloat("LATE_FLOAT", "amount", 1.5f);
    analytics->LogEventParameter("LATE_PARAMETER", {"level", 3});
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"TUTORIAL_PLAY", "LATE_FLOAT", "LATE_PARAMETER"}));
    const auto events = Analytics().events();
    EXPECT_TRUE(events[0].parameters.empty());
    ASSERT_EQ(events[1].parameters.size(), 1u);
    EXPECT_EQ(events[1].parameters[0].name, "amount");
    // 1.5 is exact both as float and as double, so the widened value can be compared without a
    // tolerance.
    EXPECT_EQ(std::get<double>(events[1].parameters[0].value), 1.5);
    ASSERT_EQ(events[2].parameters.size(), 1u);
    EXPECT_EQ(std::get<int64_t>(events[2].parameters[0].value), 3);
}

TEST_F(AnalyticsTest, StartUpSwitchesCollectionOnForThisDevice) {
    // Collection and timeout are first set to values the start-up must change; otherwise the
    // checks could pass on settings that were there already.
    Analytics().SetAnalyticsCollectionEnabled(false);
    Analytics().SetSessionTimeoutDuration(std::chrono::seconds(5));
    StartServices();

    EXPECT_TRUE(Analytics().collectionEnabled());
    EXPECT_EQ(Analytics().userId(), engine::OS::DeviceUniqueIdentifier());
    EXPECT_FALSE(Analytics().userId().empty());
    EXPECT_EQ(Analytics().sessionTimeout(), std::chrono::minutes(30));
}

TEST_F(AnalyticsTest, StaysOffWhenRegisteredAfterTheStartUp) {
    // Registered only after the start-up looked for it.
    Create<GameRemoteConfig>("RemoteConfig");
    // The first fetch marks the point where the start-up has already looked for analytics, so the
    // instance created next comes too late.
    ASSERT_TRUE(harness.StepUntil(
        [this] { return CountCalls(engine::LocalRemoteConfigService::ConfigCall::Kind::Fetch) > 0; }));
    auto* late = Create<AnalyticsLogEvent>("Analytics");
    // Gives the rest of the start-up time to run, so the object is seen to stay off and not merely
    // to be slow.
    harness.Step(100);
    late->LogEventWithString("PVP_PLAY");
    EXPECT_FALSE(late->analyticsInitialized);
    EXPECT_TRUE(EventNames().empty());
}

TEST_F(AnalyticsTest, ALaterInstanceRemovesItself) {
    auto* first = Create<AnalyticsLogEvent>("Analytics");
    // The first instance registers in this frame, before the copy exists, which settles which of
    // the two is the later one.
    harness.Step();
    Create<AnalyticsLogEvent>("Analytics (copy)");
    harness.Step();
    EXPECT_EQ(ObjectPooling::AnalyticsLogEvent.get(), first);
    EXPECT_EQ(engine::GameObject::Find("Analytics (copy)"), nullptr);
}

TEST(AnalyticsEventNamesTest, MatchStartsAndUnlocksAreNamedAsTheGameSpellsThem) {
    // Level index 4, versus on Hard, a tournament on Extreme: values unlike the defaults.
    const AnalyticsEvents::MatchValues values{4, ModeNpc::Hard, ModeNpc::Extreme};
    // Levels are counted from zero but named from one and padded to at least three digits: index 4
    // gives 005, and 1233 gives 1234 uncut. A change of 0 counts as earned, since only negative
    // amounts are spent. FightMode::None has no event, hence the empty name.
    const std::vector<std::pair<std::string, std::string>> cases{
        {AnalyticsEvents::MatchStart(FightMode::StoryMode, values), "STORY_PLAY_LEVEL_005"},
        {AnalyticsEvents::MatchStart(FightMode::VersusMode, values), "VERSUS_PLAY_MODE_Hard"},
        {AnalyticsEvents::MatchStart(FightMode::Tourament, values), "TOURNAMENT_PLAY_MODE_Extreme"},
        {AnalyticsEvents::MatchStart(FightMode::Training, values), "TRAINING_PLAY"},
        {AnalyticsEvents::MatchStart(FightMode::Tutorial, values), "TUTORIAL_PLAY"},
        {AnalyticsEvents::MatchStart(FightMode::FakeAIReal, values), "PVP_PLAY"},
        {AnalyticsEvents::MatchStart(FightMode::BossHun, values), "BOSSHUNT_PLAY"},
        {AnalyticsEvents::MatchStart(FightMode::Survival, values), "SURVIVAL_PLAY"},
        {AnalyticsEvents::MatchStart(FightMode::None, values), ""},
        {AnalyticsEvents::StoryPlayLevel(0), "STORY_PLAY_LEVEL_001"},
        {AnalyticsEvents::StoryPlayLevel(98), "STORY_PLAY_LEVEL_099"},
        {AnalyticsEvents::StoryPlayLevel(99), "STORY_PLAY_LEVEL_100"},
        {AnalyticsEvents::StoryPlayLevel(1233), "STORY_PLAY_LEVEL_1234"},
        {AnalyticsEvents::CharacterUnlocked(CharacterID::CustomNinjaForm), "CHARACTER_UNLOCKED_ID_CustomNinjaForm"},
        {AnalyticsEvents::CharacterUnlocked(CharacterID::C_5Talvo), "CHARACTER_UNLOCKED_ID_C_5Talvo"},
        {AnalyticsEvents::GoldChanged(-300), "coin_spent"},
        {AnalyticsEvents::GoldChanged(0), "coin_earned"},
        {AnalyticsEvents::GemsChanged(-1), "gem_spent"},
        {AnalyticsEvents::GemsChanged(5), "gem_earned"},
    };
    for (const auto& [built, expected] : cases) EXPECT_EQ(built, expected);
}

TEST(AnalyticsEventNamesTest, AFighterIdWithoutAMemberIsSentByNumberWithAnError) {
    enginetest::LogCapture log;
    // A number without an enumerator still gives a usable name with the number in it, and the
    // error in the log points to the gap.
    EXPECT_EQ(AnalyticsEvents::CharacterUnlocked(static_cast<CharacterID>(999)), "CHARACTER_UNLOCKED_ID_999");
    EXPECT_TRUE(log.Contains("error: Analytics: CHARACTER_UNLOCKED_ID_ has no member 999"));
}

// What a parameter holds, written out so that a table can list it.
std::string Describe(const AnalyticsParameter& p) {
    // The ending tells which type the variant holds: quotes for text, d for a double, i for an
    // integer. A precision sent as 3.0 would read "3.000000d" and not match "3i".
    return p.name + "=" +
           std::visit(
               [](const auto& v) -> std::string {
                   using V = std::decay_t<decltype(v)>;
                   // The visitor gets a const reference; decay_t strips it, so V is the bare type
                   // that is_same_v compares.
                   if constexpr (std::is_same_v<V, std::string>) {
                       return "'" + v + "'";
                   } else if constexpr (std::is_same_v<V, double>) {
                       return std::to_string(v) + "d";
                   } else {
                       return std::to_string(v) + "i";
                   }
               },
               p.value);
}

std::vector<std::string> Describe(const engine::AnalyticsEvent& event) {
    // The name comes first and the parameters follow in their order, so a swapped pair fails too.
    std::vector<std::string> described{event.name};
    for (const auto& p : event.parameters) described.push_back(Describe(p));
    return described;
}

TEST(AnalyticsEventNamesTest, EventsWithParameters) {
    // The amount is in millionths: 1,250,000 becomes 1.25, which std::to_string writes with six
    // decimals as 1.250000.
    const engine::AdValue impression{1'250'000, "USD", engine::AdValuePrecision::Precise};
    EXPECT_EQ(Describe(AnalyticsEvents::PaidAdImpression(impression, "LocalAdapter")),
              (std::vector<std::string>{"paid_ad_impression", "value=1.250000d", "currency='USD'", "precision=3i",
                                        "network='LocalAdapter'"}));
    EXPECT_EQ(
        Describe(AnalyticsEvents::PaidInapp(4.99, "EUR", "StarterPack")),
        (std::vector<std::string>{"paid_inapp", "value=4.990000d", "currency='EUR'", "product_id='StarterPack'"}));
}

}  // namespace
