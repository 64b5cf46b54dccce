/*
 * Follows rewarded videos from the request to whoever takes the reward. The main test crosses a
 * table of kinds and fight modes with the ways a video can go, and compares a snapshot of all the
 * consumers, so a call to the wrong one fails as surely as a missing call. The remaining tests
 * cover competing requests, failed shows, popups, the replacing of ads, paid impressions, the
 * rating popup and the record of ads. Fill, delays and the fight mode are settled before the scene
 * starts, since loading begins during start-up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/ui/UiDriver.h"
#include "services/AdKindNames.h"
#include "tests/services/AdsFixture.h"

namespace {

using adstest::AdsScene;
using adstest::AdsTest;
using engine::AdFormat;
using Calls = std::map<std::string, std::vector<std::string>>;

// Every consumer the scene holds, by a short name, with the calls it has had; consumers
// with none are left out.
Calls AllCalls(const AdsScene& s) {
    // Some consumers record their calls and are read directly. Others are judged by the state they
    // change, and their entry is text made from the new value, such as "gold 300".
    Calls all;
    const auto add = [&all](const char* name, const std::vector<std::string>& calls) {
        if (!calls.empty()) all[name] = calls;
    };
    add("versus", adstest::VersusResultCalls());
    add("story", adstest::StoryResultCalls());
    add("tournament", adstest::TourResultCalls());
    // The static_cast is unchecked: the scene must have put the recording subclass here, or
    // reading calls is undefined behaviour. The same holds for the custom hero and gift panels
    // below.
    add("pvp", static_cast<adstest::RecordingPvpResult*>(GameManager::WinLosePVP.get())->calls);
    add("survival", adstest::SurvivalResultCalls());
    add("spin", adstest::SpinCalls(s.home));
    add("customHero", static_cast<adstest::RecordingCustomHeroPanel*>(s.home->customHeroPanel)->calls);
    if (s.hub->UserEmpty.yourTicket != 0) add("ticket", {"tickets " + std::to_string(s.hub->UserEmpty.yourTicket)});
    add("gift", static_cast<adstest::RecordingPanelGift*>(PanelGift::THIS.get())->calls);
    // The popup starts with gold already on offer, so a change from that amount counts as a call,
    // not a value other than zero.
    if (s.popupReward->totalGold != adstest::kOfferedGold) {
        add("popupReward", {"gold " + std::to_string(static_cast<int>(s.popupReward->totalGold))});
    }
    add("tourReward", adstest::TourRewardCalls());
    if (s.hub->UserEmpty.valueNumberTheFury != 0) {
        add("survivalData", {"fury " + std::to_string(s.hub->UserEmpty.valueNumberTheFury)});
    }
    std::vector<std::string> boosts;
    if (s.boost->isBoostAtk) boosts.push_back("attack");
    // No row of the table expects this text, so a boost of the wrong sort shows up as a mismatch.
    if (s.boost->isBoostHp || s.boost->isBoostMp) boosts.push_back("other boost");
    add("boost", boosts);
    // Gold and gems share one list, so a reward that paid both would give two entries and fail
    // against a row that names one. The amounts are balances, which works because the purse starts
    // empty.
    std::vector<std::string> purse;
    if (s.hub->UserEmpty.golds != 0)
        purse.push_back("gold " + std::to_string(static_cast<int>(s.hub->UserEmpty.golds)));
    if (s.hub->UserEmpty.gems != 0) purse.push_back("gems " + std::to_string(static_cast<int>(s.hub->UserEmpty.gems)));
    add("coins", purse);
    return all;
}

// An empty consumer gives an empty map, which equals the snapshot of a scene where nobody was
// called. Otherwise the list holds exactly one call, so a reward delivered twice does not compare
// equal.
Calls Only(const std::string& consumer, const std::string& call) {
    if (consumer.empty()) return {};
    return {{consumer, {call}}};
}

// Compares whole names: "REWARD_ADS_COMPLETE_X2_SPIN" does not count towards
// "REWARD_ADS_COMPLETE", so the general event and the kind's own event can each be checked for a
// single entry.
size_t Count(const std::vector<std::string>& names, const std::string& name) {
    size_t n = 0;
    for (const auto& each : names) n += each == name ? 1 : 0;
    return n;
}

// One kind of rewarded ad in one fight mode: who takes the reward and with what call, the
// kind's analytics event, and the call its consumer gets when no video came.
struct KindRow {
    TypeAds kind;
    // Handed to Build before the request. For some kinds it picks the consumer: Revive goes to
    // "versus" in VersusMode and to "story" in StoryMode.
    FightMode mode;
    const char* consumer;  // "" for none
    // Written as AllCalls words it: the method's name for a recording consumer, or the changed
    // value, such as "tickets 1".
    const char* granted;
    const char* event;  // "" for none
    // Used when no ad could be shown, after the wait or offline. A video closed early has its own
    // rule in PlayVideo. Both texts are empty when nobody is told.
    const char* notShownConsumer;
    const char* notShown;
};

// Rows with an empty consumer matter too: a Revive video watched in Survival still logs the
// general show and complete events, but must call nobody. A consumer need not have an event, as
// WatchAdsUnlockCustomCharacter shows, nor be told about a missing video, as with RewardX3WinGame
// in Survival.
const KindRow kKinds[] = {
    {TypeAds::None, FightMode::StoryMode, "", "", "", "", ""},
    {TypeAds::Revive, FightMode::VersusMode, "versus", "WatchAdsRewapwnHp", "REWARD_ADS_COMPLETE_RIVIVE_VERSUS", "",
     ""},
    {TypeAds::Revive, FightMode::Tourament, "tournament", "WatchAdsRewapwnHp", "REWARD_ADS_COMPLETE_RIVIVE_TOURNAMENT",
     "", ""},
    {TypeAds::Revive, FightMode::StoryMode, "story", "WatchAdsRewapwnHp", "REWARD_ADS_COMPLETE_RIVIVE_STORY", "", ""},
    {TypeAds::Revive, FightMode::FakeAIReal, "", "", "", "", ""},
    {TypeAds::Revive, FightMode::Survival, "", "", "", "", ""},
    {TypeAds::Revive, FightMode::BossHun, "", "", "", "", ""},
    {TypeAds::RewardX2Spin, FightMode::None, "popupReward", "gold 200", "REWARD_ADS_COMPLETE_X2_SPIN", "", ""},
    {TypeAds::XReward, FightMode::None, "popupReward", "gold 200", "REWARD_ADS_COMPLETE_POPUP_REWARD", "", ""},
    {TypeAds::FreeSpin, FightMode::None, "spin", "RewardWatchVideoToSpin", "REWARD_ADS_COMPLETE_WATCH_SPIN", "spin",
     "CloseAdNotComplete"},
    {TypeAds::RewardX3WinGame, FightMode::VersusMode, "versus", "WatchAdsIncreaseResource",
     "REWARD_ADS_COMPLETE_X3_VERSUS", "versus", "ClickClaim"},
    {TypeAds::RewardX3WinGame, FightMode::FakeAIReal, "pvp", "WatchAdsIncreaseResource", "REWARD_ADS_COMPLETE_X3_PVP",
     "pvp", "ClickClaim"},
    {TypeAds::RewardX3WinGame, FightMode::Survival, "survival", "WatchAdsIncreaseResource",
     "REWARD_ADS_COMPLETE_X3_SURVIVAL", "", ""},
    {TypeAds::RewardX3WinGame, FightMode::StoryMode, "story", "WatchAdsIncreaseResource",
     "REWARD_ADS_COMPLETE_X3_STORY", "story", "ClickNothank"},
    {TypeAds::RewardX3WinGame, FightMode::BossHun, "", "", "", "", ""},
    {TypeAds::AdBooster, FightMode::VersusMode, "boost", "attack", "REWARD_ADS_COMPLETE_BOOSTER", "", ""},
    {TypeAds::FreeReward, FightMode::None, "", "", "", "", ""},
    {TypeAds::FreeShop, FightMode::None, "coins", "gold 300", "REWARD_ADS_COMPLETE_WATCH_SHOP_GOLD", "", ""},
    {TypeAds::PopupRewardVideo, FightMode::None, "", "", "", "", ""},
    {TypeAds::WatchVideoGetGolds, FightMode::None, "coins", "gold 320", "REWARD_ADS_COMPLETE_NOT_ENOUGH_GOLD", "", ""},
    {TypeAds::WatchVideoGetGems, FightMode::None, "coins", "gems 5", "REWARD_ADS_COMPLETE_NOT_ENOUGH_GEM", "", ""},
    {TypeAds::AdsGiftCharacter, FightMode::None, "gift", "RewardGift", "REWARD_ADS_COMPLETE_GIFT_CHARACTER", "", ""},
    {TypeAds::WatchVideoX3Tournament, FightMode::Tourament, "tourReward", "WatchAdsGetResource",
     "REWARD_ADS_COMPLETE_X3_TOURNAMENT", "", ""},
    {TypeAds::AdsGiftGold, FightMode::None, "gift", "RewardAdsGolds", "REWARD_ADS_COMPLETE_GIFT_GOLD", "", ""},
    {TypeAds::AdsGiftGems, FightMode::None, "gift", "RewardAdsGems", "REWARD_ADS_COMPLETE_GIFT_GEM", "", ""},
    {TypeAds::ShopGoldDeals, FightMode::None, "coins", "gold 500", "REWARD_ADS_COMPLETE_GOLD_DEAL_0", "", ""},
    {TypeAds::ShopGemDeals, FightMode::None, "coins", "gems 5", "REWARD_ADS_COMPLETE_GEM_DEAL_0", "", ""},
    {TypeAds::WatchAdsUnlockCustomCharacter, FightMode::None, "customHero", "WatchedAdsUnlock", "", "", ""},
    {TypeAds::AdsPickSkillSurvival, FightMode::Survival, "survivalData", "fury 1",
     "REWARD_ADS_COMPLETE_PICK_SKILL_SURVIVAL", "", ""},
    {TypeAds::AdsGetFreeTicket, FightMode::BossHun, "ticket", "tickets 1", "BOSSHUNT_TICKET_PURCHASE_ADS", "", ""},
};

// How the player's video goes.
enum class Way { Watched, ClosedEarly, NoFillWithinTheWait, ReadyInTheLastFrame, ReadyOneFrameLate, Offline };

const char* WayName(Way way) {
    switch (way) {
        case Way::Watched:
            return "watched";
        case Way::ClosedEarly:
            return "closed early";
        case Way::NoFillWithinTheWait:
            return "no fill within the wait";
        case Way::ReadyInTheLastFrame:
            return "ready in the last frame of the wait";
        case Way::ReadyOneFrameLate:
            return "ready one frame after the wait";
        case Way::Offline:
            return "offline";
    }
    // Reached only for a value outside the enumerators. With no default case, the compiler can
    // warn when a new way has no name.
    return "";
}

// The 3.0 s wait in fixed steps of 0.02 s, one a frame.
constexpr int kWaitFrames = 150;

// The reward goes to the kind's consumer once, one frame after the earned event, and the
// kind's event is logged once; nothing else is called.
void ExpectGrantedOneFrameAfterTheReward(AdsScene& s, const KindRow& row) {
    // Stops in the very frame in which the outcome leaves Showing, so the next check can see that
    // the consumer has not been called yet. Stepping further here would hide the one-frame delay.
    ASSERT_TRUE(s.harness.StepUntil([&] { return s.LastRecord().outcome != AdRecord::Outcome::Showing; }, 60));
    ASSERT_EQ(s.LastRecord().outcome, AdRecord::Outcome::Watched);
    EXPECT_EQ(AllCalls(s), Calls{}) << "the consumer waits one frame after the earned event";
    s.harness.Step();
    EXPECT_EQ(AllCalls(s), Only(row.consumer, row.granted));
    // Ten more frames give a repeated dispatch time to appear; the snapshot must stay the same.
    s.harness.Step(10);
    EXPECT_EQ(AllCalls(s), Only(row.consumer, row.granted)) << "once";
    const auto events = s.Events();
    EXPECT_EQ(Count(events, "REWARD_ADS_SHOW"), 1u);
    EXPECT_EQ(Count(events, "REWARD_ADS_COMPLETE"), 1u);
    // The first character of an empty text is the terminating zero, so kinds without an event of
    // their own skip this check.
    if (*row.event) {
        EXPECT_EQ(Count(events, row.event), 1u);
    }
    EXPECT_EQ(s.ads->currentTypeAds, TypeAds::None);
}

// Steps no frames itself: the caller stops in the frame of the decision, and by then the consumer
// must have been told and the overlay hidden.
void ExpectNotShown(AdsScene& s, const KindRow& row, AdRecord::Outcome outcome) {
    EXPECT_EQ(s.LastRecord().outcome, outcome);
    EXPECT_EQ(AllCalls(s), Only(row.notShownConsumer, row.notShown));
    EXPECT_EQ(s.Shows(AdFormat::Rewarded), 0u);
    EXPECT_EQ(Count(s.Events(), "REWARD_ADS_COMPLETE"), 0u);
    EXPECT_FALSE(s.ads->cgLoadingAds->blocksRaycasts) << "the loading overlay is hidden again";
}

// Plays one row in one way, in a scene of its own, so nothing granted or recorded carries over.
// The expectations count frames from the ShowRewardedAd call, so an extra step between that call
// and the switch would shift the limits of the wait.
void PlayVideo(const KindRow& row, Way way) {
    AdsScene s;
    auto& service = AdsScene::Service();
    // Being offline also goes without fill, so no ad loaded earlier is at hand when the request
    // comes.
    if (way == Way::NoFillWithinTheWait || way == Way::Offline) service.SetFill(AdFormat::Rewarded, false);
    if (way == Way::ClosedEarly) service.SetWatchedToEnd(false);
    // The wait loads a fresh ad with this delay, counted from the request's frame.
    if (way == Way::ReadyInTheLastFrame) service.SetLoadDelay(AdFormat::Rewarded, {kWaitFrames - 1, kWaitFrames - 1});
    // With a delay of 149 frames the ad is shown in frame 150, the last of the wait. With 150 it
    // comes too late, and the expectations are those of no fill at all.
    if (way == Way::ReadyOneFrameLate) service.SetLoadDelay(AdFormat::Rewarded, {kWaitFrames, kWaitFrames});
    s.Build({}, row.mode);
    s.StartAds();
    // The network goes only after the start-up, which has to finish for the request to be the
    // thing under test.
    if (way == Way::Offline) engine::Network::SetReachable(false);

    s.ads->ShowRewardedAd(row.kind);
    switch (way) {
        case Way::Watched:
            ExpectGrantedOneFrameAfterTheReward(s, row);
            break;
        case Way::ClosedEarly:
            ASSERT_TRUE(s.harness.StepUntil([&] { return s.LastRecord().outcome != AdRecord::Outcome::Showing; }, 60));
            EXPECT_EQ(s.LastRecord().outcome, AdRecord::Outcome::ClosedEarly);
            // Five frames are more than the one a granted reward needs, so a reward sent by
            // mistake would be seen.
            s.harness.Step(5);
            // Nothing is granted; the spin is unlocked again.
            EXPECT_EQ(AllCalls(s), row.kind == TypeAds::FreeSpin ? Only("spin", "CloseAdNotComplete") : Calls{});
            EXPECT_EQ(Count(s.Events(), "REWARD_ADS_COMPLETE"), 0u);
            break;
        case Way::NoFillWithinTheWait:
        case Way::ReadyOneFrameLate:
            EXPECT_TRUE(s.ads->cgLoadingAds->blocksRaycasts) << "the loading overlay shows while waiting";
            // Runs 149 of the 150 frames; the single step further down ends the wait. Splitting
            // them pins the limit from both sides.
            s.harness.Step(kWaitFrames - 1);
            // The record reads Showing from the request onwards, even while the overlay waits and
            // no ad is on screen.
            EXPECT_EQ(s.LastRecord().outcome, AdRecord::Outcome::Showing) << "still waiting";
            EXPECT_EQ(AllCalls(s), Calls{});
            s.harness.Step();
            ExpectNotShown(s, row, AdRecord::Outcome::NotAvailable);
            // The two failure messages exclude each other: an ad that did not come opens this
            // popup, while being offline opens the no-internet one.
            EXPECT_TRUE(s.ads->cgNotAvailableLoadedAds->blocksRaycasts);
            EXPECT_FALSE(s.noInternet->IsShown());
            break;
        case Way::ReadyInTheLastFrame:
            s.harness.Step(kWaitFrames - 1);
            // Frame 149 passes without a show and frame 150 brings it, so the last frame still
            // belongs to the wait.
            EXPECT_EQ(s.Shows(AdFormat::Rewarded), 0u);
            s.harness.Step();
            EXPECT_EQ(s.Shows(AdFormat::Rewarded), 1u);
            EXPECT_FALSE(s.ads->cgLoadingAds->blocksRaycasts);
            EXPECT_FALSE(s.ads->cgNotAvailableLoadedAds->blocksRaycasts);
            ExpectGrantedOneFrameAfterTheReward(s, row);
            break;
        case Way::Offline:
            // Decided at once, in the frame of the request.
            ExpectNotShown(s, row, AdRecord::Outcome::Offline);
            EXPECT_TRUE(s.noInternet->IsShown());
            EXPECT_FALSE(s.ads->cgNotAvailableLoadedAds->blocksRaycasts);
            break;
    }
}

TEST(AdsRewardedTest, EveryKindReachesItsConsumerOrItsNotShownOutcomeInEveryWay) {
    for (const KindRow& row : kKinds) {
        for (Way way : {Way::Watched, Way::ClosedEarly, Way::NoFillWithinTheWait, Way::ReadyInTheLastFrame,
                        Way::ReadyOneFrameLate, Way::Offline}) {
            SCOPED_TRACE(std::string(engine::EnumNames<TypeAds>::Name(row.kind)) + " in " +
                         std::string(engine::EnumNames<FightMode>::Name(row.mode)) + ", " + WayName(way));
            PlayVideo(row, way);
            // A failed ASSERT returns only from the helper it stands in. Without this check the
            // loop would carry on with the remaining rows after a fatal failure.
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
}

TEST_F(AdsTest, ASecondRequestWhileAVideoShowsIsRefusedAndItsConsumerTold) {
    Build({}, FightMode::StoryMode);
    StartAds();
    ads->ShowRewardedAd(TypeAds::AdBooster);
    // Counts service calls of every sort, so the refused request may neither create, load nor show
    // anything.
    const size_t created = Service().calls().size();
    harness.Step();

    ads->ShowRewardedAd(TypeAds::RewardX3WinGame);
    EXPECT_TRUE(log.Contains("Rewarded ad RewardX3WinGame refused")) << log.All();
    // A refused request adds a record of its own, which is now the last one although the first
    // video is still running.
    EXPECT_EQ(LastRecord().outcome, AdRecord::Outcome::Refused);
    EXPECT_EQ(AllCalls(*this), Only("story", "ClickNothank")) << "told at once that its video did not come";
    EXPECT_EQ(Service().calls().size(), created) << "the ad in use is neither replaced nor shown again";

    ASSERT_TRUE(harness.StepUntil([this] { return boost->isBoostAtk; }, 60));
    EXPECT_EQ(AllCalls(*this), (Calls{{"story", {"ClickNothank"}}, {"boost", {"attack"}}}))
        << "the reward goes to the kind that asked for the ad";
    // A tripling video sets this flag, which can make the next interstitial be skipped. The
    // refused RewardX3WinGame never played, so it must not leave the flag set.
    EXPECT_FALSE(ads->isRewardAdsShowing);
}

TEST_F(AdsTest, ASecondRequestWhileAVideoIsAwaitedIsRefusedAndTheWaitKeepsItsKind) {
    Service().SetLoadDelay(AdFormat::Rewarded, {20, 20});
    Build({}, FightMode::VersusMode);
    // Waits for the binding only, not for a loaded ad, so with the 20-frame load the request below
    // has to wait for its video.
    ASSERT_TRUE(harness.StepUntil([this] { return ads->isBinding; }, 60));
    ads->ShowRewardedAd(TypeAds::Revive);
    harness.Step(3);
    ads->ShowRewardedAd(TypeAds::RewardX3WinGame);
    EXPECT_EQ(AllCalls(*this), Only("versus", "ClickClaim"));
    // The reward is dispatched by this kind; had the refused request overwritten it, the revive
    // video would have paid out the tripling.
    EXPECT_EQ(ads->currentTypeAds, TypeAds::Revive);

    // The refused request has already left "ClickClaim" in the list, so the wait is for a later,
    // different call. The check for an empty list comes first because back() on an empty vector is
    // undefined.
    ASSERT_TRUE(harness.StepUntil(
        [] { return !adstest::VersusResultCalls().empty() && adstest::VersusResultCalls().back() != "ClickClaim"; },
        120));
    EXPECT_EQ(adstest::VersusResultCalls(), (std::vector<std::string>{"ClickClaim", "WatchAdsRewapwnHp"}));
}

TEST_F(AdsTest, AFailedShowTellsTheConsumerAndTheNextRequestShowsAgain) {
    Build({}, FightMode::None);
    StartAds();
    // The failure is set after the start-up, so an ad is loaded and it is the show that fails, not
    // the load.
    Service().SetShowFailure(AdFormat::Rewarded, engine::AdError{7, "Activity is gone."});
    ads->ShowRewardedAd(TypeAds::FreeSpin);
    harness.Step(3);
    EXPECT_EQ(LastRecord().outcome, AdRecord::Outcome::FailedToShow);
    EXPECT_EQ(AllCalls(*this), Only("spin", "CloseAdNotComplete")) << "the spin is not left locked";

    Service().SetShowFailure(AdFormat::Rewarded, std::nullopt);
    ads->ShowRewardedAd(TypeAds::FreeSpin);
    // The limit of 300 frames leaves room for a new ad to load within the 150-frame wait and for
    // the video after it.
    ASSERT_TRUE(harness.StepUntil([this] { return LastRecord().outcome == AdRecord::Outcome::Watched; }, 300));
    harness.Step(3);
    EXPECT_EQ(adstest::SpinCalls(home), (std::vector<std::string>{"CloseAdNotComplete", "RewardWatchVideoToSpin"}));
}

TEST_F(AdsTest, ASpinVideoClosedBeforeItsRewardIsDispatchedKeepsItsTurn) {
    Build({}, FightMode::None);
    StartAds();
    ads->ShowRewardedAd(TypeAds::FreeSpin);
    ASSERT_TRUE(harness.StepUntil([this] { return LastRecord().outcome == AdRecord::Outcome::Watched; }, 60));
    // An ads service may report the close in the frame of the reward, before its dispatch.
    const std::function<void()> close = ads->rewardedAd->onAdClosed;
    // Runs a copy of the callback, so the function stays alive even if its handler replaces the ad
    // that owns the original. The reward is earned but not yet dispatched at this point, and the
    // close must not send "CloseAdNotComplete".
    close();
    EXPECT_TRUE(adstest::SpinCalls(home).empty()) << "the earned turn is not taken back";
    harness.Step(3);
    EXPECT_EQ(adstest::SpinCalls(home), std::vector<std::string>{"RewardWatchVideoToSpin"});
}

TEST_F(AdsTest, TheAdNotAvailablePopupClosesWithItsButton) {
    Service().SetFill(AdFormat::Rewarded, false);
    Build();
    StartAds();
    ads->ShowRewardedAd(TypeAds::XReward);
    // With no fill the popup opens when the wait runs out, so all 150 frames have to pass first.
    harness.Step(kWaitFrames);
    ASSERT_TRUE(ads->cgNotAvailableLoadedAds->blocksRaycasts);
    ASSERT_TRUE(engine::UiDriver::Click("Services/NotAvailableLoadedAds/ClosePanel"));
    EXPECT_FALSE(ads->cgNotAvailableLoadedAds->blocksRaycasts);
    EXPECT_EQ(ads->cgNotAvailableLoadedAds->alpha, 0);
}

TEST_F(AdsTest, ALaterControllerRemovesItselfWithoutStartingTheAdsServiceAgain) {
    Build();
    StartAds();
    // A Ref tests false once its object is destroyed; a plain pointer would dangle after the
    // controller removes itself.
    engine::Ref<AdsController> second;
    engine::GameObject* object = engine::GameObject::Create("SecondAds");
    second = AdsController::AddTo(object);
    harness.Step(2);
    EXPECT_FALSE(second);
    EXPECT_EQ(ObjectPooling::AdsController.get(), ads);
    EXPECT_EQ(Service().initializeCount(), 1);
}

TEST_F(AdsTest, AnAdReplacedWhileIdleIsDestroyedFirst) {
    Build();
    StartAds();
    ads->ShowRewardedAd(TypeAds::XReward);
    ASSERT_TRUE(harness.StepUntil([this] { return popupReward->totalGold != adstest::kOfferedGold; }, 60));
    harness.Step(3);
    // The closed ad and then the new one: each replaced ad is destroyed before its successor is made.
    using Kind = engine::LocalAdsService::AdCall::Kind;
    // Replays the call log as a running balance. Create, Destroy, Create gives 1, 0, 1; making the
    // new ad before destroying the old one would reach 2. The final 1 shows that a successor was
    // made.
    int rewardedAlive = 0;
    for (const auto& call : Service().calls()) {
        if (call.format != AdFormat::Rewarded) continue;
        if (call.kind == Kind::Create) ++rewardedAlive;
        if (call.kind == Kind::Destroy) --rewardedAlive;
        EXPECT_LE(rewardedAlive, 1);
    }
    EXPECT_EQ(rewardedAlive, 1);
}

TEST_F(AdsTest, PaidImpressionsGoToAttributionAndAnalyticsWithTheShownAdsNetwork) {
    // The slower rewarded load lets the interstitial finish first. The adapter name is changed
    // between the two loads, so a report that used the latest loaded ad would name
    // "RewardedNetwork" and fail.
    Service().SetLoadDelay(AdFormat::Rewarded, {6, 6});
    Service().SetPaidValue(AdFormat::Interstitial, {1500, "EUR", engine::AdValuePrecision::Estimated});
    Service().SetResponseAdapterName("InterstitialNetwork");
    Build();
    ASSERT_TRUE(harness.StepUntil([this] { return ads->interstitial && ads->interstitial->IsLoaded(); }, 60));
    Service().SetResponseAdapterName("RewardedNetwork");
    // Eight frames cover the six-frame rewarded load, so both ads are loaded under different
    // network names before the interstitial shows.
    harness.Step(8);
    ASSERT_TRUE(ads->rewardedAd->IsLoaded());

    ads->ShowInterstitial(TypeInterstitial::Claim);
    ASSERT_TRUE(harness.StepUntil([this] { return LastRecord().outcome == AdRecord::Outcome::Watched; }, 60));
    const auto revenues = engine::Services::LocalAttribution().adRevenues();
    ASSERT_EQ(revenues.size(), 1u);
    EXPECT_EQ(revenues[0].source, "local_ads");
    // The paid value is in millionths of the currency unit: 1500 / 1,000,000 = 0.0015.
    EXPECT_DOUBLE_EQ(revenues[0].revenue, 0.0015);
    EXPECT_EQ(revenues[0].currency, "EUR");
    const auto tokens = engine::Services::LocalAttribution().events();
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_EQ(tokens[0].token, "qtwbnm");
    const auto events = engine::Services::LocalAnalytics().events();
    const auto paid = std::find_if(events.begin(), events.end(),
                                   [](const engine::AnalyticsEvent& e) { return e.name == "paid_ad_impression"; });
    ASSERT_NE(paid, events.end());
    ASSERT_EQ(paid->parameters.size(), 4u);
    // std::get throws when the variant holds another type, so these lines check the type of each
    // parameter as well as its value.
    EXPECT_EQ(std::get<double>(paid->parameters[0].value), 0.0015);
    EXPECT_EQ(std::get<std::string>(paid->parameters[1].value), "EUR");
    EXPECT_EQ(std::get<int64_t>(paid->parameters[2].value), 1);
    EXPECT_EQ(std::get<std::string>(paid->parameters[3].value), "InterstitialNetwork")
        << "an interstitial reports its own network";
    EXPECT_TRUE(log.Contains("Revenue ads:0.0015"));
}

TEST_F(AdsTest, TheRatingPopupOpensOnTheFifthAndEveryTenthResultAfterUpToTheFiftyFifth) {
    Build();
    std::vector<int> openedAt;
    std::vector<int> savedAt;
    // Runs to 70 to pass result 65, which would be next in the series 5, 15, ... 55 but must not
    // open the popup.
    for (int result = 1; result <= 70; ++result) {
        ads->ShowRateUs();
        if (ads->popupRate->cgThis->blocksRaycasts) {
            openedAt.push_back(result);
            // Closed each time, so that a popup left open is not counted again at the next result.
            ads->popupRate->ClosePanel();
        }
        // The closing comma makes the whole number match: ":5," is not found in ":55,". It also
        // relies on another member following numberShowRate in the saved text.
        if (engine::PlayerPrefs::GetString("UserEmpty").find("\"numberShowRate\":" + std::to_string(result) + ",") !=
            std::string::npos) {
            savedAt.push_back(result);
        }
    }
    const std::vector<int> counts{5, 15, 25, 35, 45, 55};
    EXPECT_EQ(openedAt, counts);
    EXPECT_EQ(savedAt, counts) << "the count is saved with each opening only";
    // The count in memory runs on to 70, while the last saved value is 55.
    EXPECT_EQ(hub->UserEmpty.numberShowRate, 70);
}

TEST_F(AdsTest, TheRatingCountStandsOnceRatedOrWithoutAMatchKindHolder) {
    Build();
    engine::PlayerPrefs::SetInt("RateUs", 1);
    // Five calls would be enough to open the popup if they counted.
    for (int i = 0; i < 5; ++i) ads->ShowRateUs();
    EXPECT_EQ(hub->UserEmpty.numberShowRate, 0);
    // Removes the first obstacle, so that in the second half only the missing holder can stop the
    // count.
    engine::PlayerPrefs::DeleteKey("RateUs");
    ObjectPooling::ManagerFightMode.reset();
    for (int i = 0; i < 5; ++i) ads->ShowRateUs();
    EXPECT_EQ(hub->UserEmpty.numberShowRate, 0);
    EXPECT_FALSE(ads->popupRate->cgThis->blocksRaycasts) << "the popup never opened";
}

TEST_F(AdsTest, TheRecordOfAdsNamesEachKindAndOutcome) {
    Build({}, FightMode::StoryMode);
    StartAds();
    ads->ShowRewardedAd(TypeAds::AdBooster);
    harness.Step();
    ads->ShowRewardedAd(TypeAds::Trial);
    ASSERT_TRUE(harness.StepUntil([this] { return boost->isBoostAtk; }, 60));
    engine::Network::SetReachable(false);
    ads->ShowInterstitial(TypeInterstitial::NewGame);
    // Records keep the order of the requests, and an outcome is updated in place: AdBooster ends
    // as watched in first position, although Trial was refused while it was still showing.
    EXPECT_EQ(AdRecord::ToJson(ads->adRecords).dump(),
              "[{\"format\":\"rewarded\",\"kind\":\"AdBooster\",\"outcome\":\"watched\"},"
              "{\"format\":\"rewarded\",\"kind\":\"Trial\",\"outcome\":\"refused\"},"
              "{\"format\":\"interstitial\",\"destination\":\"NewGame\",\"outcome\":\"skipped\"}]");
}

}  // namespace
