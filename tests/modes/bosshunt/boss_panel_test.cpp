/*
 * Drives the boss-hunt page from saved state to screen. A test writes a hunt with HuntToday,
 * adjusts the player record and saves it, then opens the panel by the taps a player would make.
 * The opening settles what is due (a new day, unpaid boxes, free tickets, a killed or escaped
 * boss), and the test compares the record in memory, the stored copy and the labels. Boss, box and
 * weekday indexes count from 0, and -1 in indexRewardBossRecieve means no box is paid yet. Changes
 * to the record must be saved before the panel opens.
 */
#include <string>
#include <vector>

#include "tests/modes/bosshunt/BossHuntFixture.h"

namespace {

using bosstest::At;
using bosstest::BossHuntTest;
using engine::UiDriver;
using hometest::Shown;

// A null object counts as inactive. Only the object's own flag is read, so a hidden parent makes
// no difference.
bool Active(const engine::GameObject* object) { return object && object->activeSelf(); }

// Mondays first: 2026-12-28 is a Monday, 2027-01-03 a Sunday.
engine::DateTime Day(int index) {
    // Indexes 0 to 3 give 28 to 31 December. From 4 on the date falls in January: 4 - 3 is the 1st
    // and 6 - 3 is the 3rd.
    return index < 4 ? At(28 + index) : *engine::DateTime::FromParts(2027, 1, index - 3, 10, 0, 0, 0);
}

TEST_F(BossHuntTest, EachWeekdayHuntsItsOwnBossesFromTheFirst) {
    for (int weekday = 0; weekday < 7; ++weekday) {
        SCOPED_TRACE("weekday " + std::to_string(weekday));
        // Yesterday's hunt stood at boss 4 with its time running.
        bosstest::SetClock(Day(weekday).AddDays(-1));
        // HuntToday stamps the weekday and begin date from the clock, so the clock must already
        // stand on the day before. Health, paid box, end time and best time all get values a new
        // hunt has to clear.
        HuntToday(3, 0.4f, 1);
        player().dateTimeEndHunting = engine::OS::Now().AddSeconds(600).ToString();
        engine::PlayerPrefs::SetInt(BossHuntDay::kTimeBestKey, 77);
        hub->SaveUserEmpty();
        bosstest::SetClock(Day(weekday));
        // The clock has moved to another day since the last claim, so this day's login reward is
        // claimed too before the home screen opens.
        flowtest::ClaimTodaysDailyReward(*hub);
        OpenBossPanel();
        EXPECT_EQ(player().indexBossWeak, weekday);
        EXPECT_EQ(player().indexBossHunting, 0);
        EXPECT_EQ(player().percentHpBossHunting, 1);
        EXPECT_EQ(player().indexRewardBossRecieve, -1);
        EXPECT_FALSE(player().dateTimeEndHunting);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(BossHuntDay::kTimeBestKey), 0);
        EXPECT_EQ(Value("BossHuntPanel/BossName", "bossName"), BossName(weekday, 0));
        // The label counts from 1, so boss index 0 of six reads 1/6.
        EXPECT_EQ(Value("BossHuntPanel/BossName", "index"), "1/6");
        EXPECT_EQ(TimeTerm(), BossUIController::kTermTotalTime);
        // The new hunt must also be in the store, or a restart would bring yesterday's back.
        EXPECT_EQ(Stored().indexBossWeak, weekday);
    }
}

// Only the calendar date the hunt began on keeps it: the same weekday a week later is a
// new hunt.
TEST_F(BossHuntTest, AHuntLastsTheDayItBeganOn) {
    struct Case {
        const char* when;
        engine::DateTime reopened;
        bool kept;
    };
    const Case cases[] = {
        {"later the same day", At(28, 23, 59, 0), true},
        {"the next day", At(29, 0, 0, 1), false},
        {"a week later", *engine::DateTime::FromParts(2027, 1, 4, 10, 0, 0, 0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        bosstest::SetClock(At(28));
        HuntToday(2, 0.6f, 0);
        bosstest::SetClock(c.reopened);
        flowtest::ClaimTodaysDailyReward(*hub);
        OpenBossPanel();
        EXPECT_EQ(player().indexBossHunting, c.kept ? 2 : 0);
        EXPECT_EQ(player().percentHpBossHunting, c.kept ? 0.6f : 1.0f);
        EXPECT_EQ(player().indexRewardBossRecieve, c.kept ? 0 : -1);
        // Holds in all three cases: a kept hunt already bears this date, and a new one is stamped
        // with the day of reopening.
        EXPECT_EQ(engine::PlayerPrefs::GetString(BossHuntDay::kDateKey), BossHuntDay::DateText(c.reopened));
    }
}

// Box 0 falls due at a health share of 0.75, box 1 at 0.5, box 2 at 0.25 and box 3 at 0, the
// threshold itself included. The index of the last paid box is saved, which is what keeps a box
// from paying twice.
TEST_F(BossHuntTest, BoxesPayOnceAsTheHealthFallsPastEachThreshold) {
    struct Case {
        float share;
        int paidBefore;
        int paidAfter;
        std::vector<int> boxes;  // paid at this opening
    };
    // Columns are the share, the last box paid before and after, and the boxes paid now. With 0.4
    // and nothing paid, boxes 0 and 1 come together; with 0.4 and box 0 paid, only box 1 does. A
    // share of 0.01 is not yet a kill, so box 3 stays unpaid.
    const Case cases[] = {
        {0.8f, -1, -1, {}}, {0.75f, -1, 0, {0}}, {0.4f, -1, 1, {0, 1}}, {0.4f, 0, 1, {1}},           {0.5f, 1, 1, {}},
        {0.25f, 1, 2, {2}}, {0.01f, 2, 2, {}},   {0.0f, 1, 3, {2, 3}},  {0.0f, -1, 3, {0, 1, 2, 3}},
    };
    const int number = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE("share " + std::to_string(c.share) + ", paid " + std::to_string(c.paidBefore));
        HuntToday(number, c.share, c.paidBefore);
        player().golds = 1000;
        player().gems = 10;
        player().totalBossDefeated = 4;
        hub->SaveUserEmpty();
        int gold = 0;
        int gems = 0;
        for (int box : c.boxes) {
            gold += BoxGold(number, box);
            gems += BoxGem(number, box);
        }
        // Box 3 falls due only at zero health, so paying it marks the kill. That adds one ticket
        // and one defeated boss.
        const bool kill = !c.boxes.empty() && c.boxes.back() == 3;
        OpenBossPanel();
        std::vector<RewardElement> lines;
        // Several boxes paid at one opening are summed into one gold line and one gem line, with
        // the ticket of a kill after them.
        if (!c.boxes.empty()) lines = {{RewardType::Gold, gold}, {RewardType::Gem, gems}};
        if (kill) lines.emplace_back(RewardType::Ticket, 1);
        ASSERT_EQ(PopupLines().size(), lines.size());
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(PopupLines()[i].typeReward, lines[i].typeReward) << i;
            EXPECT_EQ(PopupLines()[i].valueReward, lines[i].valueReward) << i;
        }
        // Credited with the box index in the save, before any claim.
        const UserEmpty stored = Stored();
        EXPECT_EQ(stored.golds, 1000.0f + static_cast<float>(gold));
        EXPECT_EQ(stored.gems, 10.0f + static_cast<float>(gems));
        EXPECT_EQ(stored.indexRewardBossRecieve, c.paidAfter);
        EXPECT_EQ(stored.totalBossDefeated, kill ? 5 : 4);
        EXPECT_EQ(stored.yourTicket, kill ? 6 : 5);
        for (int box = 0; box < 4; ++box) {
            // The buttons run opposite to the paid boxes: button 3 belongs to the 0.75 threshold
            // and button 0 to zero health. At a share of 0.4, buttons 0 and 1 are still
            // interactable while 2 and 3 are not, matching paid boxes 1 and 0.
            EXPECT_EQ(boss()->listBtnBoxReward[box]->interactable, c.share > 0.25f * box) << "box " << box;
        }
        EXPECT_EQ(boss()->imgSliderHPBoss->fillAmount, c.share);
        // The claim only shows what was credited.
        if (!lines.empty()) {
            ASSERT_TRUE(UiDriver::Click("PopupReward/ButtonClaim"));
        }
        EXPECT_EQ(player().golds, 1000.0f + static_cast<float>(gold));
        EXPECT_EQ(player().yourTicket, kill ? 6 : 5);
    }
}

TEST_F(BossHuntTest, AKilledBossIsClearedASecondLaterForTheNextAtFullHealth) {
    // Boxes up to 2 are paid, so the opening has just the kill's box left to pay. The end time set
    // below is still ahead, which keeps this a kill and not an escape.
    HuntToday(1, 0.0f, 2);
    player().dateTimeEndHunting = engine::OS::Now().AddSeconds(300).ToString();
    player().listTimeShoterFightBoss = {0, 120, 0, 0, 0, 0};
    hub->SaveUserEmpty();
    engine::PlayerPrefs::SetInt(BossHuntDay::kTimeBestKey, 95);
    OpenBossPanel();
    // The 95 under the best-time key replaces the 120 recorded for this boss at the opening
    // itself, before the key is reset for the next boss.
    EXPECT_EQ(player().listTimeShoterFightBoss[1], 95);
    EXPECT_EQ(player().indexBossHunting, 1);
    // Just past the one-second wait. Until then the killed boss stays current, as the check above
    // shows.
    harness.StepSeconds(1.05);
    EXPECT_EQ(player().indexBossHunting, 2);
    EXPECT_EQ(player().percentHpBossHunting, 1);
    EXPECT_EQ(player().indexRewardBossRecieve, -1);
    EXPECT_FALSE(player().dateTimeEndHunting);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(BossHuntDay::kTimeBestKey), 0);
    EXPECT_EQ(Value("BossHuntPanel/BossName", "index"), "3/6");
    EXPECT_EQ(Value("BossHuntPanel/BossName", "bossName"), BossName(0, 2));
    EXPECT_EQ(TimeTerm(), BossUIController::kTermTotalTime);
    EXPECT_EQ(Value("BossHuntPanel/TimeLine"), "3:00:00");  // boss 3's 180 minutes
    EXPECT_EQ(boss()->imgSliderHPBoss->fillAmount, 1);
    // This button needs a share above 0.75, so it answers again only because the next boss starts
    // at full health.
    EXPECT_TRUE(boss()->listBtnBoxReward[3]->interactable);
    EXPECT_EQ(Stored().indexBossHunting, 2);
}

// The game stops after the kill's boxes were credited, before their popup is claimed and
// before the boss is cleared: the next start keeps the boxes, pays and counts nothing
// again, and clears the boss.
TEST_F(BossHuntTest, AKillBeforeTheClaimLosesNothingAndCountsOnce) {
    HuntToday(0, 0.0f, 1);
    player().golds = 200;
    hub->SaveUserEmpty();
    OpenBossPanel();
    // Box 1 was already paid, so the kill brings boxes 2 and 3 in one payment.
    const float paid = static_cast<float>(BoxGold(0, 2) + BoxGold(0, 3));
    // Stopped here: what a restart loads.
    player() = Stored();
    EXPECT_EQ(player().golds, 200 + paid);
    EXPECT_EQ(player().totalBossDefeated, 1);
    EXPECT_EQ(player().indexBossHunting, 0);

    OpenBossPanel();
    // The stored index already says box 3 is paid, so there is nothing to show, yet the zero
    // health still gets the boss cleared a second later.
    EXPECT_TRUE(PopupLines().empty());
    harness.StepSeconds(1.05);
    EXPECT_EQ(player().indexBossHunting, 1);
    EXPECT_EQ(player().golds, 200 + paid);
    EXPECT_EQ(player().totalBossDefeated, 1);
    // Five tickets from HuntToday and one for the kill, not one for each opening.
    EXPECT_EQ(player().yourTicket, 6);
}

TEST_F(BossHuntTest, FreeTicketsComeEveryHalfHourUpToSix) {
    struct Case {
        int held;
        double minutesAgo;
        int after;
        bool countdown;
        double startAgo;  // seconds from the period's stored start to now, afterwards
    };
    // Tickets come one per full 30 minutes. After 95 minutes, 2 held become 5 and the period's
    // start moves on by 90 minutes, leaving 300 seconds. With 3 held the cap of 6 is reached, the
    // start becomes now and the countdown is hidden. The 8 tickets above the cap are kept, not cut
    // to 6. After 29 minutes nothing is due and the start stays 1740 seconds back.
    const Case cases[] = {
        {2, 95, 5, true, 300}, {3, 95, 6, false, 0}, {6, 95, 6, false, 0}, {8, 10, 8, false, 0}, {0, 29, 0, true, 1740},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.held) + " tickets, " + std::to_string(c.minutesAgo) + " min");
        HuntToday(0, 1, -1, c.held);
        player().dateTimeFreeTicket = engine::OS::Now().AddSeconds(-c.minutesAgo * 60).ToString();
        hub->SaveUserEmpty();
        OpenBossPanel();
        EXPECT_EQ(player().yourTicket, c.after);
        EXPECT_EQ(Value("BossHuntPanel/YourTicket"), std::to_string(c.after));
        EXPECT_EQ(Active(boss()->lcParamTimeFreeTicket->gameObject), c.countdown);
        const auto start = engine::DateTime::Parse(*player().dateTimeFreeTicket);
        ASSERT_TRUE(start);
        EXPECT_NEAR(engine::OS::Now().SecondsSince(start.value()), c.startAgo, 0.1);
        EXPECT_EQ(Stored().yourTicket, c.after);
    }
}

TEST_F(BossHuntTest, TheFreeTicketCountdownShowsASecondOffThenWaits) {
    HuntToday(0, 1, -1, 2);
    // Three periods take 90 of the 95 minutes, so the next ticket is 25 minutes away. The label
    // shows one second less, 0:24:59, and drops by one for each second the engine steps.
    player().dateTimeFreeTicket = engine::OS::Now().AddSeconds(-95 * 60).ToString();
    hub->SaveUserEmpty();
    OpenBossPanel();
    EXPECT_EQ(Value("BossHuntPanel/FreeTicket"), "0:24:59");
    harness.StepSeconds(1.01);
    EXPECT_EQ(Value("BossHuntPanel/FreeTicket"), "0:24:58");
}

TEST_F(BossHuntTest, TheSixthTicketComesOnTheOpenPanel) {
    HuntToday(0, 1, -1, 5);
    // A period is 1800 seconds, so two are left and the label reads 0:00:01. The ticket then
    // arrives with the panel's next one-second step, without a reopening.
    player().dateTimeFreeTicket = engine::OS::Now().AddSeconds(-1798).ToString();
    hub->SaveUserEmpty();
    OpenBossPanel();
    EXPECT_EQ(Value("BossHuntPanel/FreeTicket"), "0:00:01");
    harness.StepSeconds(1.05);
    EXPECT_EQ(player().yourTicket, 6);
    EXPECT_EQ(Value("BossHuntPanel/YourTicket"), "6");
    // Six is the cap for free tickets, so there is nothing left to count down to.
    EXPECT_FALSE(Active(boss()->lcParamTimeFreeTicket->gameObject));
    EXPECT_EQ(Stored().yourTicket, 6);
}

TEST_F(BossHuntTest, AfterTheSixthBossThePanelWaitsForMidnightAndANewHunt) {
    bosstest::SetClock(At(28, 23, 59, 57));
    flowtest::ClaimTodaysDailyReward(*hub);
    // No boss is left to hunt in this state. The panel keeps showing the sixth one, index 5, with
    // an empty health bar and both the fight and skip buttons disabled.
    HuntToday(BossUIController::kAllDone, 0, 3);
    // The date has to change under the open panel, so from here the clock runs with the engine's
    // frames.
    engine::OS::FollowEngineClock((At(28, 23, 59, 57).UtcTicks() - engine::DateTime::UnixEpochTicks) / 10);
    OpenBossPanel();
    EXPECT_TRUE(Active(boss()->objFightDisable));
    EXPECT_TRUE(Active(boss()->objSkipBossDisable));
    EXPECT_EQ(TimeTerm(), BossUIController::kTermResetDay);
    EXPECT_EQ(Value("BossHuntPanel/BossName", "index"), "6/6");
    EXPECT_EQ(Value("BossHuntPanel/BossName", "bossName"), BossName(0, 5));
    EXPECT_EQ(boss()->imgSliderHPBoss->fillAmount, 0);
    EXPECT_FALSE(boss()->listBtnBoxReward[0]->interactable);

    // From 23:59:57 this passes midnight, and the open panel begins Tuesday's hunt at its first
    // boss without being reopened.
    harness.StepSeconds(3.5);
    EXPECT_EQ(engine::OS::Now().Day(), 29);
    EXPECT_EQ(player().indexBossWeak, 1);
    EXPECT_EQ(player().indexBossHunting, 0);
    EXPECT_EQ(Value("BossHuntPanel/BossName", "bossName"), BossName(1, 0));
    EXPECT_EQ(TimeTerm(), BossUIController::kTermTotalTime);
    EXPECT_FALSE(Active(boss()->objFightDisable));
    EXPECT_FALSE(Active(boss()->objSkipBossDisable));
}

TEST_F(BossHuntTest, ABossWhoseTimeRunsOutEscapesForTheNext) {
    // At a share of 0.3 with boxes 0 and 1 paid, no box is due, as box 2 needs 0.25. The opening
    // therefore pays nothing and only the hunting time decides.
    HuntToday(4, 0.3f, 1);
    player().dateTimeEndHunting = engine::OS::Now().AddSeconds(3.5).ToString();
    hub->SaveUserEmpty();
    OpenBossPanel();
    EXPECT_EQ(TimeTerm(), BossUIController::kTermRemaining);
    // Of the 3.5 seconds left, three are whole, and the label shows one less, as the ticket
    // countdown does.
    EXPECT_EQ(Value("BossHuntPanel/TimeLine"), "0:00:02");
    EXPECT_FALSE(Active(boss()->objSkipBossDisable));
    harness.StepSeconds(3.3);
    // An escape moves on to the next boss as a kill does, with full health, no box paid and no end
    // time, so its total hunting time is shown again.
    EXPECT_EQ(player().indexBossHunting, 5);
    EXPECT_EQ(player().percentHpBossHunting, 1);
    EXPECT_EQ(player().indexRewardBossRecieve, -1);
    EXPECT_FALSE(player().dateTimeEndHunting);
    EXPECT_EQ(TimeTerm(), BossUIController::kTermTotalTime);
    // The last boss cannot be skipped.
    EXPECT_TRUE(Active(boss()->objSkipBossDisable));
    EXPECT_EQ(Stored().indexBossHunting, 5);
}

TEST_F(BossHuntTest, TheLastBossEscapingEndsTheDay) {
    // The clock runs with the frames so that the stored end time really passes. It is started
    // before HuntToday and the end time, because both take their times from it.
    engine::OS::FollowEngineClock((At(28).UtcTicks() - engine::DateTime::UnixEpochTicks) / 10);
    HuntToday(5, 0.3f, 1);
    player().dateTimeEndHunting = engine::OS::Now().AddSeconds(2.5).ToString();
    hub->SaveUserEmpty();
    OpenBossPanel();
    harness.StepSeconds(2.5);
    // There is no boss after index 5, so the index stays put and the panel turns to the wait for
    // the day's reset.
    EXPECT_EQ(player().indexBossHunting, 5);
    EXPECT_EQ(TimeTerm(), BossUIController::kTermResetDay);
    EXPECT_TRUE(Active(boss()->objFightDisable));
    // Every later opening comes back to the wait for midnight.
    OpenBossPanel();
    harness.Step();
    EXPECT_EQ(TimeTerm(), BossUIController::kTermResetDay);
    EXPECT_TRUE(Active(boss()->objFightDisable));
}

// With no boss-hunt fighter yet, the panel draws an owned one; when the draw finds none
// it takes the first owned fighter of the collection.
TEST_F(BossHuntTest, TheFighterDrawEndsOnAnOwnedFighter) {
    HuntToday(0, 1, -1);
    player().characterIdBossHun = CharacterID::None;
    // No fighter counts as owned after this loop, so the one unlocked below is the only valid
    // answer.
    for (ElementDataCharacter& record : hub->listElementDataCharacter) record.unlockType = UnlockType::UnlockCoin;
    // Owned, but beyond the ids the draw picks from.
    const int size = static_cast<int>(hub->listElementDataCharacter.size());
    // The draw picks ids up to the size of the collection, so an owned fighter with id size + 1
    // can't be drawn and has to come from the fallback.
    ElementDataCharacter* beyond = hub->GetDataCollectElementById(size + 1);
    ASSERT_NE(beyond, nullptr) << "the collection holds no fighter beyond its own size";
    beyond->unlockType = UnlockType::None;
    // The mode panel would send a player without a fighter to the fighter selection.
    OpenFreshHome();
    boss()->OpenPanel(0, true);
    // The draw runs over several frames. The limit allows it all of kDrawFrames and five more, so
    // a draw that never settles fails here and does not hang.
    ASSERT_TRUE(harness.StepUntil([this] { return player().characterIdBossHun != CharacterID::None; },
                                  BossUIController::kDrawFrames + 5));
    EXPECT_EQ(static_cast<int>(player().characterIdBossHun), size + 1);
    // The log line tells the fallback apart from a draw that happened to hit the right fighter.
    EXPECT_TRUE(log.Contains("the first owned one hunts"));
}

}  // namespace
