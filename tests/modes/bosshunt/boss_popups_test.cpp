/*
 * Clicks through the boss-hunt panel and checks the popups its buttons open: the skip offer, the
 * ticket shop, the fight preview and the box contents. Each test sets the day's state with
 * HuntToday, opens the panel, then clicks by object path. What the labels show is compared with
 * the boss data and the player record, and in places with the saved record. State has to be set
 * before OpenBossPanel, so that the panel opens on the values the test expects.
 */
#include <string>
#include <vector>

#include "economy/shop/PanelBuyTicket.h"
#include "modes/bosshunt/PanelBossInfor.h"
#include "modes/bosshunt/PanelBossReward.h"
#include "modes/bosshunt/PanelSkipBoss.h"
#include "tests/modes/bosshunt/BossHuntFixture.h"

namespace {

using bosstest::BossHuntTest;
using engine::UiDriver;
using hometest::Shown;

// A missing object counts as inactive, so a wrong path fails an expectation of true instead of
// crashing.
bool Active(const engine::GameObject* object) { return object && object->activeSelf(); }

TEST_F(BossHuntTest, SkippingABossGoesToTheNextAtFullHealth) {
    // Every value here differs from what the skip must leave behind: boss 1 becomes 2, share 0.6
    // becomes 1, reward index 0 becomes -1, and five tickets become three.
    HuntToday(1, 0.6f, 0, 5);
    player().dateTimeEndHunting = engine::OS::Now().AddSeconds(900).ToString();
    hub->SaveUserEmpty();
    engine::PlayerPrefs::SetInt(BossHuntDay::kTimeBestKey, 50);
    OpenBossPanel();
    // The price is looked up by the boss being skipped, not by the next one. The two tickets
    // asserted here explain the 5 - 2 = 3 further down.
    const int price = data().listNumberTicketSkip[1];
    ASSERT_EQ(price, 2);
    ASSERT_TRUE(UiDriver::Click("BossHuntPanel/BtnSkip"));
    ASSERT_TRUE(Shown(Panel<PanelSkipBoss>("PanelSkipBoss")));
    // The popup describes the boss the skip leads to. Its index 2 counts from zero, so it reads as
    // 3 of 6, and the gold below also comes from entry 2.
    EXPECT_EQ(Value("PanelSkipBoss/BossName", "index"), "3/6");
    EXPECT_EQ(Value("PanelSkipBoss/BossName", "bossName"), BossName(0, 2));
    EXPECT_EQ(Value("PanelSkipBoss/Price"), "2");
    EXPECT_EQ(UiDriver::ReadText("PanelSkipBoss/Reward/TxtGold"), std::to_string(data().totalRewardGold[2]));

    ASSERT_TRUE(UiDriver::Click("PanelSkipBoss/BtnYes"));
    EXPECT_FALSE(Shown(Panel<PanelSkipBoss>("PanelSkipBoss")));
    EXPECT_EQ(player().yourTicket, 3);
    EXPECT_EQ(player().totalBossSkip, 1);
    EXPECT_EQ(player().indexBossHunting, 2);
    EXPECT_EQ(player().percentHpBossHunting, 1);
    EXPECT_EQ(player().indexRewardBossRecieve, -1);
    // An empty end time means that the next boss's hunting time has not started, which is why the
    // panel falls back to the total-time term below.
    EXPECT_FALSE(player().dateTimeEndHunting);
    // The skipped boss's fighting time stays.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(BossHuntDay::kTimeBestKey), 50);
    EXPECT_EQ(Value("BossHuntPanel/BossName", "index"), "3/6");
    EXPECT_EQ(Value("BossHuntPanel/YourTicket"), "3");
    EXPECT_EQ(TimeTerm(), BossUIController::kTermTotalTime);
    // Read back from the saved record, so a skip that changed only the memory copy would fail
    // here.
    EXPECT_EQ(Stored().indexBossHunting, 2);
}

TEST_F(BossHuntTest, TheLastBossHasNoSkipAndFewTicketsOpenTheShop) {
    struct Case {
        int number;
        int tickets;
        bool shop;
    };
    // Boss 5 is the last one and has nine tickets, so a lack of tickets cannot be why its skip is
    // refused. Boss 2 has a next boss, but two tickets do not cover its skip, so the shop opens.
    const Case cases[] = {{5, 9, false}, {2, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("boss " + std::to_string(c.number + 1));
        HuntToday(c.number, 1, -1, c.tickets);
        OpenBossPanel();
        EXPECT_EQ(Active(boss()->objSkipBossDisable), c.number == 5);
        ASSERT_TRUE(UiDriver::Click("BossHuntPanel/BtnSkip"));
        EXPECT_FALSE(Shown(Panel<PanelSkipBoss>("PanelSkipBoss")));
        EXPECT_EQ(Shown(Panel<PanelBuyTicket>("PanelBuyTicket")), c.shop);
        // Neither refusal may move the hunt on or take a ticket.
        EXPECT_EQ(player().indexBossHunting, c.number);
        EXPECT_EQ(player().yourTicket, c.tickets);
    }
    EXPECT_TRUE(log.Contains("6/6 has no next boss"));
}

TEST_F(BossHuntTest, TheFightSpendsOneTicketAndStartsTheHuntingTimeOnce) {
    // The share 0.404 is 40.4 percent, which the preview shows as the whole number 40%.
    HuntToday(2, 0.404f, 0, 3);
    OpenBossPanel();
    ASSERT_TRUE(UiDriver::Click("BossHuntPanel/BtnFight"));
    auto* preview = Panel<PanelBossInfor>("PanelBossInfor");
    ASSERT_TRUE(Shown(preview));
    const CharacterPrivateData& opponent = data().listBossInWeakend[0].listPrivateBossData[2];
    EXPECT_EQ(hub->idNpcChoose, static_cast<int>(opponent.name));
    EXPECT_EQ(UiDriver::ReadText("PanelBossInfor/TxtNpcName"), opponent.strName);
    EXPECT_EQ(Value("PanelBossInfor/Npc/Hp"), "40%");
    EXPECT_EQ(Value("PanelBossInfor/Npc/Atk"), std::to_string(static_cast<int>(opponent.atk)));
    EXPECT_EQ(UiDriver::ReadText("PanelBossInfor/TxtPlayerName"), hub->dataCharacter.GetPrivateData(6)->strName);

    ASSERT_TRUE(UiDriver::Click("PanelBossInfor/BtnFight"));
    EXPECT_EQ(player().yourTicket, 2);
    const auto end = engine::DateTime::Parse(player().dateTimeEndHunting.value_or(""));
    ASSERT_TRUE(end);
    // The hunting time is 180 minutes, that is 10800 seconds from the moment of the fight, with a
    // tenth of a second allowed either way.
    EXPECT_NEAR(end.value().SecondsSince(engine::OS::Now()), 180 * 60, 0.1);
    EXPECT_EQ(Stored().yourTicket, 2);
    // The whole list is compared, so a second interstitial would fail as well as a wrong
    // destination.
    EXPECT_EQ(adstest::Destinations(*ads), std::vector<TypeInterstitial>{TypeInterstitial::NewGame});
    // Once per scene.
    ASSERT_TRUE(UiDriver::Click("PanelBossInfor/BtnFight"));
    EXPECT_EQ(player().yourTicket, 2);

    // A later fight against the same boss keeps the first end.
    const std::string first = *player().dateTimeEndHunting;
    bosstest::SetClock(bosstest::At(28, 10, 30));
    // Called directly because the button acts once per scene. The call still spends a ticket, 2
    // down to 1, but finds an end time already set and leaves it alone.
    boss()->SaveTimeEndHunting();
    EXPECT_EQ(*player().dateTimeEndHunting, first);
    EXPECT_EQ(player().yourTicket, 1);
}

TEST_F(BossHuntTest, WithoutATicketTheFightButtonOpensTheShopWhoseTicketsShowOnThePanel) {
    HuntToday(0, 1, -1, 0);
    // Seven gems are enough for the purchase below, which adds one ticket.
    player().gems = 7;
    hub->SaveUserEmpty();
    OpenBossPanel();
    ASSERT_TRUE(UiDriver::Click("BossHuntPanel/BtnFight"));
    EXPECT_FALSE(Shown(Panel<PanelBossInfor>("PanelBossInfor")));
    ASSERT_TRUE(Shown(Panel<PanelBuyTicket>("PanelBuyTicket")));
    ASSERT_TRUE(UiDriver::Click("PanelBuyTicket/BtnBuy5Gem"));
    EXPECT_EQ(player().yourTicket, 1);
    // The boss panel was not reopened, so its ticket label has to follow the purchase made in the
    // shop.
    EXPECT_EQ(Value("BossHuntPanel/YourTicket"), "1");
}

TEST_F(BossHuntTest, ABoxShowsWhatItHolds) {
    HuntToday(3, 1, -1);
    OpenBossPanel();
    struct Case {
        int box;
        const char* threshold;
        bool ticket;
    };
    // The thresholds fall by 25 from box to box, as 75 - 25 * box, and only the last box, opened
    // at zero health, adds a ticket.
    const Case cases[] = {{0, "75", false}, {1, "50", false}, {2, "25", false}, {3, "0", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("box " + std::to_string(c.box));
        ASSERT_TRUE(UiDriver::Click("BossHuntPanel/Boxes/Box" + std::to_string(c.box)));
        ASSERT_TRUE(Shown(Panel<PanelBossReward>("PanelBossReward")));
        EXPECT_EQ(Value("PanelBossReward/Threshold"), c.threshold);
        EXPECT_EQ(UiDriver::ReadText("PanelBossReward/TxtGold"), std::to_string(BoxGold(3, c.box)));
        EXPECT_EQ(UiDriver::ReadText("PanelBossReward/TxtGem"), std::to_string(BoxGem(3, c.box)));
        EXPECT_EQ(Active(UiDriver::Find("PanelBossReward/Ticket")), c.ticket);
        // Closing the popup each time makes the next Shown check prove a new opening.
        ASSERT_TRUE(UiDriver::Click("PanelBossReward/ButtonClose"));
    }
    // Showing pays nothing.
    EXPECT_EQ(player().indexRewardBossRecieve, -1);
}

}  // namespace
