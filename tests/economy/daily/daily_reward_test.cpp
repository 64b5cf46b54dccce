/*
 * Runs the daily reward through a home scene under a fixed player's clock and checks what is
 * shown, paid and saved. A test sets the clock, may replace the reward record through PrepareDay,
 * opens the home scene and presses the panel's claim button. That order matters, because
 * PrepareDay derives the last claim date from the clock and the record has to be in place before
 * OpenHome. Results are read from the controls, from the hub's data in memory, and from storage
 * after a simulated kill.
 */
#include <optional>
#include <string>
#include <vector>

#include "core/hub/RecordStore.h"
#include "economy/daily/DailyRewardController.h"
#include "engine/json/Json.h"
#include "engine/os/OS.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "tests/economy/EconomyFixture.h"

namespace economytest {
namespace {

// Fighter paid at position 6 of the unmodified table. The cases below expect the fighter itself
// while it is locked and 30 gems once it is owned.
constexpr int kDay7Fighter = 28;
// Owning this fighter turns the day at position 13 into 20000 gold.
constexpr int kDay14Fighter = 80;

// The player's clock, at UTC.
void SetWallClock(int year, int month, int day, int hour, int minute = 0, int second = 0) {
    // The offset is zeroed before the instant is built, so the calendar fields given by a test
    // name a UTC date and hour.
    engine::OS::SetTimeZoneOffset(0);
    engine::OS::SetFixedClock(engine::OS::LocalInstant(year, month, day, hour, minute, second).value());
}

struct Date {
    int year;
    int month;
    int day;
};

// A home screen whose daily reward panel starts with the home scene and opens itself when
// a claim is due.
class DailyRewardTest : public EconomyTest {
protected:
    // Being a member, it captures from before the test body starts, so a warning logged while the
    // home scene opens can still be found afterwards.
    enginetest::LogCapture log;

    DailyRewardController* daily() const { return home->dailyRewardController; }
    static bool Click(const std::string& control) { return engine::UiDriver::Click("DailyRewardPanel/" + control); }

    // The record as a run after a kill would read it.
    static DailyRewardData StoredRecord() {
        // The kill comes before the read, so the result shows what was really saved and not what
        // is merely held in memory.
        engine::PlayerPrefs::SimulateCrash();
        auto stored = RecordStore::Read<DailyRewardData>(ObjectPooling::kDailyReward);
        // ASSERT macros cannot be used in a function that returns a value, so a missing record is
        // noted as a failure and the caller goes on with a default one.
        if (!stored) ADD_FAILURE() << "no daily reward record stored";
        return stored.value_or(DailyRewardData{});
    }

    // A player who claimed every day before this position, the last one yesterday; the day
    // at the position pays the given reward when one is given.
    void PrepareDay(size_t position, std::optional<RewardElement> reward = std::nullopt) {
        // Edits a copy and installs it in one go further down. With position 3, indices 0 to 2
        // become claimed, index 3 becomes available and dayCurrent is 3. The position must not
        // exceed the list's size, since the loop indexes without a check.
        DailyRewardData record = hub->dailyRewardData;
        for (size_t i = 0; i < position; ++i) record.listDay[i].Claim();
        record.dayCurrent = static_cast<int>(position);
        // A position equal to the list's size leaves all days claimed and none available, and a
        // given reward is then ignored.
        if (position < record.listDay.size()) {
            record.listDay[position].SetAvailabel();
            if (reward) record.listDay[position].reward = *reward;
        }
        // Yesterday is counted from the fixed clock, so SetWallClock has to run first. At 10:00 on
        // 5 March this stores 4 March, which makes a claim due on opening.
        record.dayLast = engine::OS::Now().AddDays(-1).ToString();
        // Memory and storage receive the same record, so the outcome does not depend on which of
        // them the home scene reads.
        hub->m_dailyRewardData = record;
        engine::PlayerPrefs::SetString(ObjectPooling::kDailyReward, engine::Json::Write(record));
        engine::PlayerPrefs::Save();
    }

    // UnlockType::None is what marks a fighter as owned. The change is saved too, so it does not
    // live in memory alone.
    void Own(int fighter) {
        hub->GetDataCollectElementById(fighter)->unlockType = UnlockType::None;
        hub->SaveCollectionData();
    }

    // Needs both the controller's flag and the button's state. A true result proves that they
    // agree, while a false one only shows that at least one of them is off.
    bool ClaimDue() const { return daily()->isCanGetDaily && daily()->btnClaim->interactable; }

    float Achieved(QuestAchievementEnum id) const {
        return hub->achievementData.GetQuestAchievementById(id)->numberMissionComplete;
    }
    float Quest(QuestAchievementEnum id) const {
        return hub->questData.GetQuestAchievementById(id)->numberMissionComplete;
    }

    // Both images have to be grey, so a false result does not prove that both are coloured.
    bool HomeButtonsGrey() const {
        return home->imgDailyRewards[0]->material == MainMenuCanvas::kMaterialGray &&
               home->imgDailyRewards[1]->material == MainMenuCanvas::kMaterialGray;
    }

    static bool SameLine(const RewardElement& a, const RewardElement& b) {
        return a.typeReward == b.typeReward && a.valueReward == b.valueReward;
    }
};

// Fourteen days in a row across the end of January, then two more days of logins.
TEST_F(DailyRewardTest, AWholeCyclePaysEachDayOnceAndThenCountsOneLoginADay) {
    const std::vector<Date> days = {{2026, 1, 25}, {2026, 1, 26}, {2026, 1, 27}, {2026, 1, 28}, {2026, 1, 29},
                                    {2026, 1, 30}, {2026, 1, 31}, {2026, 2, 1},  {2026, 2, 2},  {2026, 2, 3},
                                    {2026, 2, 4},  {2026, 2, 5},  {2026, 2, 6},  {2026, 2, 7}};
    // Copied before the first claim, so payouts are compared with the table as it stood at the
    // start, whatever the claims change in the hub.
    const std::vector<DayReward> table = hub->dailyRewardData.listDay;
    ASSERT_EQ(table.size(), days.size());
    // Expected running totals, raised by hand for each paid day, so an extra or missing payment on
    // one day also shows on the days after it.
    float gold = hub->UserEmpty.golds;
    float gems = hub->UserEmpty.gems;
    for (size_t i = 0; i < days.size(); ++i) {
        const Date date = days[i];
        SCOPED_TRACE(std::to_string(date.month) + "/" + std::to_string(date.day));
        SetWallClock(date.year, date.month, date.day, 9);
        // Read before the home scene opens, so the expected rise of one covers opening and
        // claiming together. A login counted at both steps would fail.
        const float logins = Achieved(QuestAchievementEnum::AchieLogin7Day);
        OpenHome();
        ASSERT_TRUE(Shown(daily())) << "a claim is due, so the panel opens itself";
        ASSERT_TRUE(ClaimDue());
        // There is no way to close the panel while a claim is due. The button appears when the
        // panel is opened with nothing to claim.
        EXPECT_FALSE(engine::UiDriver::IsShown("DailyRewardPanel/ButtonClose"));
        ASSERT_TRUE(Click("Button_Claim"));
        const RewardElement paid = table[i].reward;
        // A fighter is announced by the celebration and leaves the currency totals alone. Other
        // rewards arrive as a single line in the reward popup.
        if (paid.typeReward == RewardType::Character) {
            EXPECT_TRUE(Shown(celebration()));
            EXPECT_EQ(celebration()->cacheIdCharacter, paid.valueReward);
            EXPECT_EQ(hub->GetDataCollectElementById(paid.valueReward)->unlockType, UnlockType::None);
        } else {
            ASSERT_EQ(rewardPopup()->m_listReward.size(), 1u);
            EXPECT_TRUE(SameLine(rewardPopup()->m_listReward[0], paid));
            gold += paid.typeReward == RewardType::Gold ? static_cast<float>(paid.valueReward) : 0;
            gems += paid.typeReward == RewardType::Gem ? static_cast<float>(paid.valueReward) : 0;
        }
        EXPECT_EQ(Achieved(QuestAchievementEnum::AchieLogin7Day), logins + 1);
        // The achievement adds up over the days, but the quest is back at exactly 1 on each new
        // day.
        EXPECT_EQ(Quest(QuestAchievementEnum::QuestLoginGame), 1);
        // The popup's own claim has not been pressed yet, so the progress and the balance checked
        // here must already have been saved by the panel's claim.
        const DailyRewardData stored = StoredRecord();
        EXPECT_EQ(stored.dayCurrent, static_cast<int>(i + 1));
        EXPECT_EQ(stored.listDay[i].rewardState, DailyRewardState::CLAIMED);
        const ::UserEmpty player = StoredPlayer();
        EXPECT_FLOAT_EQ(player.golds, gold);
        EXPECT_FLOAT_EQ(player.gems, gems);

        // Later that day nothing more is due.
        SetWallClock(date.year, date.month, date.day, 23, 59, 59);
        OpenHome();
        EXPECT_FALSE(Shown(daily()));
        EXPECT_FALSE(ClaimDue());
        // The buttons turn grey only when the whole table is used up: at i = 13, 13 + 1 equals 14.
        // On earlier days they keep their colour although nothing is due until tomorrow.
        EXPECT_EQ(HomeButtonsGrey(), i + 1 == days.size());
    }
    EXPECT_EQ(Achieved(QuestAchievementEnum::AchieLogin7Day), 14);

    // Every day claimed: each new day counts one login and opens nothing.
    for (const Date date : {Date{2026, 2, 8}, Date{2026, 3, 8}}) {
        // 8 February follows the last claim directly. 8 March has the same day number as the login
        // before it, so comparing day numbers alone would miss it.
        SCOPED_TRACE(std::to_string(date.month) + "/" + std::to_string(date.day));
        const float logins = Achieved(QuestAchievementEnum::AchieLogin7Day);
        SetWallClock(date.year, date.month, date.day, 8);
        OpenHome();
        EXPECT_FALSE(Shown(daily()));
        EXPECT_TRUE(HomeButtonsGrey());
        EXPECT_EQ(Achieved(QuestAchievementEnum::AchieLogin7Day), logins + 1);
        // The last day moves on even though nothing was claimed, which is what stops the second
        // opening at 20:00 from counting another login.
        EXPECT_EQ(StoredRecord().dayLast, engine::OS::Now().ToString());
        SetWallClock(date.year, date.month, date.day, 20);
        OpenHome();
        EXPECT_EQ(Achieved(QuestAchievementEnum::AchieLogin7Day), logins + 1) << "once a day";
    }
    // The position stays at the end of the table and does not wrap round to the first day.
    EXPECT_EQ(StoredRecord().dayCurrent, 14);
}

TEST_F(DailyRewardTest, AClaimIsDueOnEveryOtherCalendarDateOnly) {
    struct Case {
        Date claimed;
        int claimHour;
        Date start;
        int startHour;
        bool due;
    };
    // The calendar date decides, not the hours elapsed. From 23:00 on 31 January to midnight is
    // one hour and a claim is due, while 0:00 to 23:00 on 5 March is 23 hours and none is.
    const Case cases[] = {
        {{2026, 3, 5}, 10, {2026, 4, 5}, 9, true},    // the same day of the next month
        {{2026, 1, 31}, 23, {2026, 2, 1}, 0, true},   // a month's end
        {{2026, 12, 31}, 12, {2027, 1, 1}, 0, true},  // a year's end
        {{2026, 3, 5}, 0, {2026, 3, 5}, 23, false},   // later the same day
        {{2026, 2, 28}, 8, {2026, 3, 28}, 8, true},   // the same day of the month, a month on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start.month) + "/" + std::to_string(c.start.day));
        SetWallClock(c.claimed.year, c.claimed.month, c.claimed.day, c.claimHour);
        // Rewrites the record for each case, which matters because the clock also jumps backwards
        // between cases, from 2027 to March 2026.
        PrepareDay(2);
        OpenHome();
        ASSERT_TRUE(Click("Button_Claim"));
        SetWallClock(c.start.year, c.start.month, c.start.day, c.startHour);
        OpenHome();
        EXPECT_EQ(Shown(daily()), c.due);
        EXPECT_EQ(ClaimDue(), c.due);
    }
}

TEST_F(DailyRewardTest, DaysSevenAndFourteenPayCurrencyForAFighterAlreadyOwned) {
    struct Case {
        const char* what;
        // Counted from zero, so 6 is day 7 and 13 is day 14.
        size_t position;
        // Without a value the table's own reward stays in place.
        std::optional<RewardElement> reward;
        // Zero means that neither fighter is owned.
        int owned;
        RewardElement paid;
    };
    const Case cases[] = {
        {"day 7, fighter owned", 6, std::nullopt, kDay7Fighter, {RewardType::Gem, 30}},
        {"day 14, fighter owned", 13, std::nullopt, kDay14Fighter, {RewardType::Gold, 20000}},
        {"day 7, fighter locked", 6, std::nullopt, 0, {RewardType::Character, kDay7Fighter}},
        // A day 7 that pays gold is paid as it is, whichever fighter its amount names.
        {"day 7 paying gold",
         6,
         RewardElement(RewardType::Gold, kDay7Fighter),
         kDay7Fighter,
         {RewardType::Gold, kDay7Fighter}},
        {"day 14 paying gems",
         13,
         RewardElement(RewardType::Gem, kDay14Fighter),
         kDay14Fighter,
         {RewardType::Gem, kDay14Fighter}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case's index is taken from its address, giving 5 March for the first case and 9
        // March for the fifth. The loop variable must stay a reference, since the address of a
        // copy would not lie inside the array.
        SetWallClock(2026, 3, 5 + static_cast<int>(&c - cases), 10);
        // Locks both fighters again, because the first case leaves the day 7 fighter owned and the
        // third needs it locked.
        hub->GetDataCollectElementById(kDay7Fighter)->unlockType = UnlockType::UnlockByDailyReward;
        hub->GetDataCollectElementById(kDay14Fighter)->unlockType = UnlockType::UnlockByDailyReward;
        if (c.owned) Own(c.owned);
        PrepareDay(c.position, c.reward);
        const float gold = hub->UserEmpty.golds;
        const float gems = hub->UserEmpty.gems;
        OpenHome();
        ASSERT_TRUE(Shown(daily()));
        ASSERT_TRUE(Click("Button_Claim"));
        const ::UserEmpty player = StoredPlayer();
        if (c.paid.typeReward == RewardType::Character) {
            EXPECT_TRUE(Shown(celebration()));
            EXPECT_EQ(celebration()->cacheIdCharacter, c.paid.valueReward);
            EXPECT_FLOAT_EQ(player.golds, gold);
            EXPECT_FLOAT_EQ(player.gems, gems);
            continue;
        }
        EXPECT_FALSE(Shown(celebration()));
        ASSERT_EQ(rewardPopup()->m_listReward.size(), 1u);
        EXPECT_TRUE(SameLine(rewardPopup()->m_listReward[0], c.paid));
        // Only a Character reward is converted. A gold reward of 28 adds 28 gold, even though 28
        // is also the id of an owned fighter.
        EXPECT_FLOAT_EQ(player.golds, gold + (c.paid.typeReward == RewardType::Gold ? c.paid.valueReward : 0));
        EXPECT_FLOAT_EQ(player.gems, gems + (c.paid.typeReward == RewardType::Gem ? c.paid.valueReward : 0));
        home->BackClick();
    }
}

TEST_F(DailyRewardTest, AClaimIsCreditedInTheSaveThatMarksItAndTheVideoAddsTheSecondShare) {
    SetWallClock(2026, 3, 5, 10);
    struct Case {
        RewardElement reward;
        // The amounts of one share. The claim pays them once and the video once more.
        float gold;
        float gems;
        int tickets;
    };
    const Case cases[] = {
        {{RewardType::Gold, 700}, 700, 0, 0},
        {{RewardType::Gem, 9}, 0, 9, 0},
        {{RewardType::Ticket, 3}, 0, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.reward.typeReward));
        SetWallClock(2026, 3, 5 + static_cast<int>(&c - cases), 10);
        // Fixed starting balances keep the expected sums absolute and stop one case's payout from
        // reaching the next.
        hub->UserEmpty.golds = 100;
        hub->UserEmpty.gems = 10;
        hub->UserEmpty.yourTicket = 1;
        hub->SaveUserEmpty();
        PrepareDay(3, c.reward);
        OpenHome();
        ASSERT_TRUE(Click("Button_Claim"));
        // Stopped before the popup's claim: the day is claimed and paid.
        const DailyRewardData record = StoredRecord();
        EXPECT_EQ(record.listDay[3].rewardState, DailyRewardState::CLAIMED);
        EXPECT_EQ(record.dayCurrent, 4);
        ::UserEmpty player = StoredPlayer();
        EXPECT_FLOAT_EQ(player.golds, 100 + c.gold);
        EXPECT_FLOAT_EQ(player.gems, 10 + c.gems);
        EXPECT_EQ(player.yourTicket, 1 + c.tickets);

        ASSERT_TRUE(Shown(rewardPopup()));
        ASSERT_TRUE(engine::UiDriver::Click("PopupReward/VideoReward"));
        ASSERT_TRUE(harness.StepUntil([this] { return engine::UiDriver::IsShown("PopupReward/ButtonClaim"); }, 600));
        ASSERT_TRUE(engine::UiDriver::Click("PopupReward/ButtonClaim"));
        ASSERT_TRUE(RollsEnd());
        player = StoredPlayer();
        // The popup may add only the second share, as the first is already saved. For 700 gold the
        // balance goes from 100 to 800 and then to 1500; paying both shares here would give 2200.
        EXPECT_FLOAT_EQ(player.golds, 100 + 2 * c.gold);
        EXPECT_FLOAT_EQ(player.gems, 10 + 2 * c.gems);
        EXPECT_EQ(player.yourTicket, 1 + 2 * c.tickets);
    }
}

TEST_F(DailyRewardTest, TheCountdownOpensTheNextDayOnlyOnceThePlayersClockShowsIt) {
    SetWallClock(2026, 3, 5, 23);
    // Position 1 is claimed on 5 March and position 2 after midnight, which gives the stored
    // dayCurrent of 3 at the end.
    PrepareDay(1);
    OpenHome();
    ASSERT_TRUE(Click("Button_Claim"));
    home->BackClick();
    EXPECT_FALSE(ClaimDue());
    harness.StepSeconds(1.01);
    // From 23:00 there are 3600 seconds to midnight, and one whole second of game time leaves
    // 0:59:59. The extra hundredth makes sure that second has passed.
    EXPECT_EQ(daily()->paramTimeFree->GetParameterValue("time"), "0:59:59");
    // The game's own time runs past an hour while the player's clock still shows 23:00.
    harness.StepSeconds(3700);
    EXPECT_FALSE(ClaimDue()) << "no second claim on 5 March";
    // Five seconds past midnight on the player's clock. The claim has to open within the next two
    // seconds of game time, without the home scene being opened again.
    SetWallClock(2026, 3, 6, 0, 0, 5);
    harness.StepSeconds(2);
    ASSERT_TRUE(ClaimDue());
    ASSERT_TRUE(engine::UiDriver::Click("HomeScreen/ButtonDailyReward"));
    ASSERT_TRUE(Click("Button_Claim"));
    EXPECT_EQ(StoredRecord().dayCurrent, 3);
}

TEST_F(DailyRewardTest, AnUnreadableLastDayCountsAsToday) {
    SetWallClock(2026, 3, 5, 10);
    PrepareDay(4);
    // Replaces the date of yesterday written by PrepareDay, which would have made a claim due. Any
    // date other than today's would give a reward, so an unreadable one must withhold it.
    hub->m_dailyRewardData.dayLast = "not a date";
    engine::PlayerPrefs::SetString(ObjectPooling::kDailyReward, engine::Json::Write(hub->m_dailyRewardData));
    engine::PlayerPrefs::Save();
    OpenHome();
    EXPECT_FALSE(Shown(daily()));
    EXPECT_FALSE(ClaimDue());
    EXPECT_TRUE(log.Contains("not a round-trip date"));
}

TEST_F(DailyRewardTest, AFirstRunOpensTheFirstDayAndTheTilesShowTheClaim) {
    SetWallClock(2026, 3, 5, 10);
    // No record is prepared here, so the scene starts from the default one.
    OpenHome();
    ASSERT_TRUE(Shown(daily()));
    EXPECT_EQ(engine::UiDriver::ReadText("DailyRewardPanel/Days/Day1/TxtValue"), "+500");
    // Sprite 1 marks the day that is next to be claimed and sprite 0 the others. After the claim
    // the mark moves to day 2 at once, although that day cannot be claimed yet.
    EXPECT_EQ(daily()->listDay[0].imgHightLight->sprite, home->sprClaim_UnClaimDaily[1]);
    EXPECT_EQ(daily()->listDay[1].imgHightLight->sprite, home->sprClaim_UnClaimDaily[0]);
    EXPECT_FALSE(daily()->listDay[0].objClaimed->activeSelf());
    const float gold = hub->UserEmpty.golds;
    ASSERT_TRUE(Click("Button_Claim"));
    EXPECT_TRUE(daily()->listDay[0].objClaimed->activeSelf());
    EXPECT_EQ(daily()->listDay[0].imgHightLight->sprite, home->sprClaim_UnClaimDaily[0]);
    EXPECT_EQ(daily()->listDay[1].imgHightLight->sprite, home->sprClaim_UnClaimDaily[1]);
    EXPECT_FLOAT_EQ(StoredPlayer().golds, gold + 500);
}

TEST_F(DailyRewardTest, TheClaimButtonWithNothingDueGoesBack) {
    SetWallClock(2026, 3, 5, 10);
    PrepareDay(5);
    // Moves the last claim from yesterday to today, so position 5 is available but not due.
    hub->m_dailyRewardData.dayLast = engine::OS::Now().ToString();
    engine::PlayerPrefs::SetString(ObjectPooling::kDailyReward, engine::Json::Write(hub->m_dailyRewardData));
    engine::PlayerPrefs::Save();
    OpenHome();
    ASSERT_FALSE(Shown(daily()));
    const float gold = hub->UserEmpty.golds;
    ASSERT_TRUE(engine::UiDriver::Click("HomeScreen/ButtonDailyReward"));
    ASSERT_TRUE(Shown(daily()));
    EXPECT_TRUE(engine::UiDriver::IsShown("DailyRewardPanel/ButtonClose"));
    // Calls the handler directly, so it runs whatever state the button is in. With nothing due it
    // must close the panel without paying or advancing the day.
    daily()->Button_Claim();
    EXPECT_FALSE(Shown(daily()));
    // One entry left on the stack means that only the panel was closed and the home screen
    // remains.
    EXPECT_EQ(home->stackCanvasGroup.size(), 1u);
    EXPECT_FLOAT_EQ(hub->UserEmpty.golds, gold);
    EXPECT_EQ(StoredRecord().dayCurrent, 5);
}

}  // namespace
}  // namespace economytest
