/*
 * Tests the shop's daily deals, its unlimited video rewards and its tabs. Each currency has a
 * counter of deals taken today, which decides the slot states, the next payment and the free gift
 * dot; a watched video pays and moves the counter on, and the first home start of a new calendar
 * day sets it back to 0. The tests preset counters or move the clock, open the home screen so that
 * the shop picks this up, and then click as a player would. Rewards arrive some frames after the
 * click, so the tests step until a balance or an event count changes.
 */
#include <string>
#include <vector>

#include "tests/economy/shop/ShopFixture.h"

namespace {

using enum DealState;
using shoptest::SetClock;
using shoptest::ShopTest;

TEST_F(ShopTest, TheDealSlotsAndTheFreeGiftDotFollowTheDaysCounters) {
    struct Case {
        int gold, gems;
        std::vector<DealState> goldSlots, gemSlots;
        bool dot;
    };
    // A counter is also the index of the next deal: slots below it are claimed, the slot at it can
    // be claimed, later ones must wait. Gold 1 gives Claimed, CanClaim, CanNotClaim. The dot goes
    // out only when both counters have reached 3.
    const std::vector<Case> cases{
        {1, 3, {Claimed, CanClaim, CanNotClaim}, {Claimed, Claimed, Claimed}, true},
        {0, 2, {CanClaim, CanNotClaim, CanNotClaim}, {Claimed, Claimed, CanClaim}, true},
        {3, 3, {Claimed, Claimed, Claimed}, {Claimed, Claimed, Claimed}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.gold) + " and " + std::to_string(c.gems));
        // Has to come before OpenHome, which brings the slots and the dot in line with the saved
        // counters.
        TakenToday(c.gold, c.gems);
        OpenHome();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(StateOf(shop()->listDealGold[i]), c.goldSlots[i]) << "gold " << i;
            EXPECT_EQ(StateOf(shop()->listDealGem[i]), c.gemSlots[i]) << "gem " << i;
            EXPECT_EQ(shop()->listDealGold[i]->btn->interactable, c.goldSlots[i] == CanClaim);
        }
        EXPECT_EQ(shop()->objNotiFreeGift->activeSelf(), c.dot);
    }
}

TEST_F(ShopTest, AWatchedDealPaysItsAmountCountsItAndTheLastOneHidesTheDot) {
    // Leaves exactly one deal open in the whole shop, the third gold deal, so taking it must also
    // put out the dot.
    TakenToday(2, 3);
    OpenHome();
    OpenTab(1);
    const float gold = hub->UserEmpty.golds;
    ASSERT_TRUE(engine::UiDriver::Click("ShopPanel/Pages/Page1/DealGold2"));
    ASSERT_TRUE(harness.StepUntil([&] { return hub->UserEmpty.golds != gold; }, 600));
    EXPECT_FLOAT_EQ(hub->UserEmpty.golds, gold + shop()->listGoldDealsReward[2]);
    EXPECT_EQ(Count(Events(), "REWARD_ADS_COMPLETE_GOLD_DEAL_2"), 1u);
    // Gold and counter are both checked in the stored record. A payment saved without its counter
    // would let the deal be taken again after a restart.
    const ::UserEmpty stored = StoredPlayer();
    EXPECT_EQ(stored.indexCollectGoldDeals, 3) << "the counter is saved with the gold";
    EXPECT_FLOAT_EQ(stored.golds, gold + shop()->listGoldDealsReward[2]);
    EXPECT_EQ(StateOf(shop()->listDealGold[2]), Claimed);
    EXPECT_FALSE(shop()->objNotiFreeGift->activeSelf());

    // A deal asked for once all three are taken pays nothing.
    EXPECT_FALSE(engine::UiDriver::Click("ShopPanel/Pages/Page1/DealGold2")) << "not interactable";
    // Calls the reward directly, past the disabled button, to show that the method itself refuses
    // a fourth deal.
    shop()->RewardDealsVideo(TypeAds::ShopGoldDeals);
    EXPECT_EQ(hub->UserEmpty.indexCollectGoldDeals, 3);
    EXPECT_FLOAT_EQ(hub->UserEmpty.golds, gold + shop()->listGoldDealsReward[2]);
}

TEST_F(ShopTest, TheDealsGrowDealByDealInBothCurrencies) {
    OpenHome();
    OpenTab(2);
    std::vector<float> paid;
    for (int deal = 0; deal < 3; ++deal) {
        // Read anew for each deal, so the difference is that deal's payment alone and not the
        // running sum.
        const float gems = hub->UserEmpty.gems;
        ASSERT_TRUE(engine::UiDriver::Click("ShopPanel/Pages/Page2/DealGem" + std::to_string(deal)));
        ASSERT_TRUE(harness.StepUntil([&] { return hub->UserEmpty.gems != gems; }, 600));
        paid.push_back(hub->UserEmpty.gems - gems);
        harness.Step(60);
    }
    EXPECT_EQ(paid, (std::vector<float>{5, 10, 20}));
    EXPECT_EQ(hub->UserEmpty.indexCollectGemDeals, 3);
    // Gem deals leave the gold counter untouched, as the two currencies are counted apart.
    EXPECT_EQ(hub->UserEmpty.indexCollectGoldDeals, 0);
}

// The counters go back to 0 once per calendar day, whether or not the day's login reward is
// claimed and whatever its record says.
TEST_F(ShopTest, TheDealsResetOnceOnEachNewCalendarDay) {
    TakenToday(2, 1);
    OpenHome();
    // Thirteen hours after the stamp, but still 5 March, so nothing is reset.
    SetClock(5, 23);
    OpenHome();
    EXPECT_EQ(hub->UserEmpty.indexCollectGoldDeals, 2) << "the same day";

    // Only 22 hours after the stamp of 5 March at 10:00, yet a reset is due: the calendar date
    // counts, not a full 24 hours.
    SetClock(6, 8);
    ASSERT_TRUE(hub->IsNewDay()) << "the login reward of day 6 is not claimed";
    OpenHome();
    EXPECT_EQ(StoredPlayer().indexCollectGoldDeals, 0);
    EXPECT_EQ(hub->UserEmpty.indexCollectGemDeals, 0);
    EXPECT_EQ(engine::PlayerPrefs::GetString(ShopDealReset::kLastResetKey), engine::OS::Now().ToString());
    // A deal taken after the reset. It must survive the second home start at 20:00, which it would
    // not if each start reset the counters.
    hub->UserEmpty.indexCollectGoldDeals = 1;
    hub->SaveUserEmpty();
    SetClock(6, 20);
    OpenHome();
    EXPECT_EQ(hub->UserEmpty.indexCollectGoldDeals, 1) << "one reset a day, not one per home start";

    // The same day of the next month is another day.
    SetClock(6, 9, 4);
    OpenHome();
    EXPECT_EQ(hub->UserEmpty.indexCollectGoldDeals, 0);
}

TEST_F(ShopTest, TheFreeVideoRewardsPayGoldOrGemsWithoutLimit) {
    OpenHome();
    struct Case {
        int tab;
        const char* button;
        float gold, gems;
        const char* event;
    };
    // Each button pays one currency and must leave the other alone, hence the zeros. The gem case
    // is listed twice to show that the same button pays again.
    for (const Case& c : {Case{1, "Page1/BtnFreeGold", 300, 0, "REWARD_ADS_COMPLETE_WATCH_SHOP_GOLD"},
                          Case{2, "Page2/BtnFreeGem", 0, 6, "REWARD_ADS_COMPLETE_WATCH_SHOP_GEM"},
                          Case{2, "Page2/BtnFreeGem", 0, 6, "REWARD_ADS_COMPLETE_WATCH_SHOP_GEM"}}) {
        SCOPED_TRACE(c.button);
        OpenTab(c.tab);
        const float gold = hub->UserEmpty.golds;
        const float gems = hub->UserEmpty.gems;
        // The event may already be in the log from an earlier pass, so the wait is for one more
        // than the count before the click.
        const size_t events = Count(Events(), c.event);
        ASSERT_TRUE(engine::UiDriver::Click(std::string("ShopPanel/Pages/") + c.button));
        ASSERT_TRUE(harness.StepUntil([&] { return Count(Events(), c.event) == events + 1; }, 600));
        EXPECT_FLOAT_EQ(hub->UserEmpty.golds, gold + c.gold);
        EXPECT_FLOAT_EQ(hub->UserEmpty.gems, gems + c.gems);
        harness.Step(60);
    }
}

TEST_F(ShopTest, TabsSwitchPagesAndTheNotEnoughPopupOpensTheShopOnItsTab) {
    OpenHome();
    ASSERT_FALSE(Shown(shop()));
    // Called with the shop closed: it opens the shop and selects the tab in one call, with no
    // click on the home screen.
    shop()->OpenTabInShop(2);
    EXPECT_TRUE(Shown(shop()));
    EXPECT_EQ(shop()->currentCgShopOpen, 2);
    EXPECT_TRUE(engine::UiDriver::IsShown("ShopPanel/Pages/Page2"));
    EXPECT_FALSE(engine::UiDriver::IsShown("ShopPanel/Pages/Page0"));
    EXPECT_TRUE(shop()->objToggleActives[2]->activeSelf());
    EXPECT_FALSE(shop()->objToggleActives[0]->activeSelf());
    EXPECT_EQ(shop()->imgToggleIcons[2]->sprite, shop()->sprOnToggles[2]);
    EXPECT_EQ(shop()->imgToggleIcons[0]->sprite, shop()->sprOfToggles[0]);

    // The shop is already open, so this only clicks the tab. Page, toggle and label of tab 2 must
    // all go back to their inactive look.
    OpenTab(1);
    EXPECT_EQ(shop()->currentCgShopOpen, 1);
    EXPECT_FALSE(engine::UiDriver::IsShown("ShopPanel/Pages/Page2"));
    EXPECT_TRUE(shop()->objToggleActives[1]->activeSelf());
    EXPECT_FALSE(shop()->objToggleActives[2]->activeSelf());
    EXPECT_EQ(shop()->txtToggles[2]->color.r, shop()->disableColor.r);
}

}  // namespace
