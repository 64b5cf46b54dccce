/*
 * Plays the lucky spin page from the tap to the handed-over prize, with a clock and balances set
 * by each test. A tap takes the price, draws the slot and saves the result at once; the wheel then
 * only turns to the drawn slot, and the popup or celebration follows when it rests. Tests
 * therefore read the stored records for what was decided and wait with SpinEnds before reading
 * what is shown. Where the prize matters, EveryRollOn removes chance by giving the whole roll
 * range to one slot.
 */
#include <string>
#include <vector>

#include "core/hub/RecordStore.h"
#include "economy/spin/SpinController.h"
#include "economy/spin/WheelMotion.h"
#include "engine/core/Transform.h"
#include "engine/json/Json.h"
#include "engine/os/OS.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Text.h"
#include "tests/economy/EconomyFixture.h"
#include "tests/economy/quests/QuestFixture.h"

namespace economytest {
namespace {

// Id of the fighter that the wheel's last slot gives; once it is owned, that slot pays 40 gems
// instead.
constexpr int kPrizeFighter = 62;
// Id of the fighter that is earned by the number of spins made and then claimed with a button on
// the page.
constexpr int kCountFighter = 76;

// The player's clock this many seconds after 10:00 on 5 March.
void SetWallClock(double seconds) {
    // Instants are counted in microseconds, hence the factor 1e6 below: 899 seconds gives
    // 10:14:59, and fractions of a second survive down to a microsecond.
    questtest::SetClock(5);
    engine::OS::SetFixedClock(engine::OS::LocalInstant(2026, 3, 5, 10, 0, 0).value() +
                              static_cast<int64_t>(seconds * 1e6));
}

// The home screen with the lucky spin page open, at 10:00 on 5 March, with no gold and no
// gems, the last free spin a day before (as on a first run).
class SpinPanelTest : public EconomyTest {
protected:
    // Belongs to the home screen opened in SetUp. Tests that open home again look the page's
    // objects up by path afterwards instead of using this pointer.
    SpinController* spin = nullptr;

    // The order matters: the clock is set first because the free spin's date is taken from it, and
    // SetBalances saves the whole player record, that date included, before OpenHome reads it.
    void SetUp() override {
        SetWallClock(0);
        hub->UserEmpty.dateTimeFreeSpin = engine::OS::Now().AddDays(-1).ToString();
        SetBalances(0, 0);
        OpenHome();
        spin = home->spinController;
        ASSERT_TRUE(engine::UiDriver::Click("HomeScreen/ButtonSpin"));
        ASSERT_TRUE(Shown(spin));
    }

    static bool Click(const std::string& button) { return engine::UiDriver::Click("LuckySpinPanel/" + button); }

    // Steps until the prize is handed over and the panel is idle again.
    bool SpinEnds() {
        // The flag is true while a spin or its video is under way, whatever its name suggests.
        // After a refused tap it is already false, so this returns true without waiting for a
        // spin.
        return harness.StepUntil([this] { return !spin->isCanRotateSpin; }, 900);
    }

    // The wheel's table with every roll on one slot.
    void EveryRollOn(int slot) {
        // A band includes its lower end and excludes its upper one, so {0, 0} holds no roll at
        // all, while {0, kRolls} holds every one.
        for (PercentRoll& each : spin->percentRotate) each.minMaxPercent = {0, 0};
        spin->percentRotate[static_cast<size_t>(slot)].minMaxPercent = {0, SpinData::kRolls};
    }

    ElementDataCharacter* Fighter(int id) const { return hub->GetDataCollectElementById(id); }

    void SetBalances(float gold, float gems) {
        hub->UserEmpty.golds = gold;
        hub->UserEmpty.gems = gems;
        hub->SaveUserEmpty();
    }

    // The slot under the pointer, read from the wheel's angle.
    int SlotShown() const { return WheelMotion::SlotAt(-spin->rectRotate->localEulerAngles().z / 45.0f); }

    float Progress(QuestAchievementEnum id) const {
        return hub->questData.GetQuestAchievementById(id)->numberMissionComplete;
    }

    static ElementDataCharacter StoredFighter(int id) {
        // Reads the saved collection and not the hub's live one, so a change that was made but
        // never saved is noticed.
        auto stored = RecordStore::Read<std::vector<ElementDataCharacter>>("Collection");
        if (stored) {
            for (const ElementDataCharacter& record : *stored) {
                if (static_cast<int>(record.name) == id) return record;
            }
        }
        // Marks the test as failed but lets it run on with a default record, as a fatal assertion
        // cannot be used in a function that returns a value.
        ADD_FAILURE() << "fighter " << id << " is not in the stored collection";
        return {};
    }

    static bool SameLine(const RewardElement& a, const RewardElement& b) {
        return a.typeReward == b.typeReward && a.valueReward == b.valueReward;
    }
};

TEST_F(SpinPanelTest, EveryGoldSpinPaysTheSlotTheWheelRestsOn) {
    // With the fighter owned from the start, the fighter slot pays gems through the reward popup
    // like the other slots, and no celebration interrupts the loop.
    Fighter(kPrizeFighter)->unlockType = UnlockType::None;
    constexpr int kSpins = 120;
    // Exactly the price of all 120 spins, 36000 gold. Prizes only add to it, so no spin can be
    // refused for lack of gold.
    SetBalances(300 * kSpins, 0);
    float gold = hub->UserEmpty.golds;
    float gems = 0;
    std::vector<int> seen(8, 0);
    for (int turn = 0; turn < kSpins; ++turn) {
        SCOPED_TRACE(turn);
        ASSERT_TRUE(Click("RollSpinBy300Gold"));
        ASSERT_TRUE(spin->isCanRotateSpin);
        ASSERT_TRUE(SpinEnds());
        const int shown = SlotShown();
        // The expected prize is derived from where the wheel visibly rests, not from the draw, so
        // a wheel that stops on one slot and pays another fails here.
        ++seen[static_cast<size_t>(shown)];
        const PercentRoll& slot = spin->percentRotate[static_cast<size_t>(shown)];
        const RewardElement expected = shown == SpinData::kFighterSlot
                                           ? RewardElement(RewardType::Gem, 40)
                                           : RewardElement(slot.rewardSpin, slot.valueReward);
        ASSERT_EQ(rewardPopup()->m_listReward.size(), 1u);
        EXPECT_TRUE(SameLine(rewardPopup()->m_listReward[0], expected))
            << "the wheel shows slot " << shown << " and pays " << rewardPopup()->m_listReward[0].valueReward;
        // Keeps the books beside the game: a slot of 1000 gold changes the balance by +700, a slot
        // of gems by -300 gold plus its gems.
        gold += -300 + (expected.typeReward == RewardType::Gold ? expected.valueReward : 0);
        gems += expected.typeReward == RewardType::Gem ? expected.valueReward : 0;
    }
    // Guards against a wheel that keeps landing on one place. With even rolls over the usual
    // bands, slot 0 holds 300 of 1040 rolls and slot 6 holds 70, so about 35 and 8 hits are
    // expected in 120 spins.
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[6], 0);
    const ::UserEmpty stored = StoredPlayer();
    EXPECT_FLOAT_EQ(stored.golds, gold);
    EXPECT_FLOAT_EQ(stored.gems, gems);
}

TEST_F(SpinPanelTest, ThePricesAllowASpinAtTheirExactAmountAndRefuseOneShort) {
    // A fixed prize makes the balances predictable: one spin leaves 5 gems, and a ten-spin at its
    // exact price leaves 10 * 5 = 50.
    EveryRollOn(1);  // 5 gems
    const float tenPrice = spin->numberGemSpend10Roll;
    struct Case {
        const char* button;
        float gold;
        float gems;
        bool spins;
        float goldAfter;
        float gemsAfter;
        int counted;
        // The expected term of the popup; an empty string means that the spin is accepted and no
        // popup may show.
        const char* notEnough;
    };
    const Case cases[] = {
        {"RollSpinBy300Gold", 300, 0, true, 0, 5, 1, ""},
        {"RollSpinBy300Gold", 299, 7, false, 299, 7, 0, "NOTENOUGHCOIN"},
        {"Roll10Time", 40, tenPrice, true, 40, 50, 10, ""},
        {"Roll10Time", 900, tenPrice - 1, false, 900, tenPrice - 1, 0, "NOTENOUGHGEM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " with " + std::to_string(c.gold) + " gold, " + std::to_string(c.gems));
        SetBalances(c.gold, c.gems);
        const float spinsBefore = Fighter(kCountFighter)->numberUsedSpin;
        const float questBefore = Progress(QuestAchievementEnum::QuestSpin1Time);
        ASSERT_TRUE(Click(c.button));
        // Read straight after the tap, before any step: an accepted spin locks the panel at once,
        // a refused one leaves it free.
        EXPECT_EQ(spin->isCanRotateSpin, c.spins);
        ASSERT_TRUE(SpinEnds());
        EXPECT_FLOAT_EQ(hub->UserEmpty.golds, c.goldAfter);
        EXPECT_FLOAT_EQ(hub->UserEmpty.gems, c.gemsAfter);
        // A ten-spin counts as ten, both for the fighter and for the quest, and a refused tap
        // counts as none.
        EXPECT_FLOAT_EQ(Fighter(kCountFighter)->numberUsedSpin, spinsBefore + c.counted);
        EXPECT_FLOAT_EQ(StoredFighter(kCountFighter).numberUsedSpin, spinsBefore + c.counted);
        EXPECT_FLOAT_EQ(Progress(QuestAchievementEnum::QuestSpin1Time), questBefore + c.counted);
        EXPECT_EQ(Shown(notEnough()), *c.notEnough != 0);
        if (*c.notEnough) {
            EXPECT_EQ(notEnough()->txtNotif->Term(), c.notEnough);
            // Closes the popup so that the next case, which expects none, starts without it.
            home->BackClick();
        } else {
            EXPECT_EQ(rewardPopup()->m_listReward.size(), static_cast<size_t>(c.counted));
            EXPECT_EQ(spin->lcNumberRoll10Time->GetParameterValue("SPINROLL"),
                      std::to_string(static_cast<int>(spinsBefore) + c.counted));
        }
    }
}

TEST_F(SpinPanelTest, TheFreeSpinComesBackAfter900Seconds) {
    ASSERT_TRUE(engine::UiDriver::IsShown("LuckySpinPanel/ClickSpinRotateFree/NotificationRotateFree"));
    ASSERT_TRUE(Click("ClickSpinRotateFree"));
    EXPECT_FALSE(engine::UiDriver::IsShown("LuckySpinPanel/ClickSpinRotateFree/NotificationRotateFree"));
    // The clock is fixed, so the date taken here equals the one that the tap has just stored.
    const std::string spunAt = engine::OS::Now().ToString();
    EXPECT_EQ(StoredPlayer().dateTimeFreeSpin, spunAt);
    ASSERT_TRUE(SpinEnds());
    EXPECT_FALSE(engine::UiDriver::IsShown("LuckySpinPanel/ClickSpinRotateFree"));
    // Slightly more than a second, so that the countdown has surely ticked once. It starts from
    // 900 when the wheel has stopped, so the time spent turning is not taken off: 900 - 1 = 899
    // seconds is 0:14:59.
    harness.StepSeconds(1.01);
    EXPECT_EQ(engine::UiDriver::ReadText("LuckySpinPanel/TimeToFreeRoll/TxtTimeToFree"), "0:14:59");
    harness.StepSeconds(60);
    EXPECT_EQ(engine::UiDriver::ReadText("LuckySpinPanel/TimeToFreeRoll/TxtTimeToFree"), "0:13:59");
    // The steps now add up to 1 + 60 + 840 = 901 seconds, past the 900 of the countdown, so the
    // free button is back.
    harness.StepSeconds(840);
    ASSERT_TRUE(engine::UiDriver::IsShown("LuckySpinPanel/ClickSpinRotateFree/NotificationRotateFree"));

    // The player's clock decides whether the free spin is due.
    SetWallClock(899);
    // The button shows again because stepped time ran out, but the tap compares the clock with the
    // stored 10:00:00. At 10:14:59 it is refused, one second later it is accepted.
    ASSERT_TRUE(Click("ClickSpinRotateFree"));
    EXPECT_FALSE(spin->isCanRotateSpin) << "899 s after the last free spin";
    SetWallClock(900);
    ASSERT_TRUE(Click("ClickSpinRotateFree"));
    EXPECT_TRUE(spin->isCanRotateSpin) << "900 s after it";
    ASSERT_TRUE(SpinEnds());
    // The accepted spin stores a new date and starts the full countdown again.
    harness.StepSeconds(1.01);
    EXPECT_EQ(engine::UiDriver::ReadText("LuckySpinPanel/TimeToFreeRoll/TxtTimeToFree"), "0:14:59");
}

TEST_F(SpinPanelTest, TheFighterSlotCelebratesTheLockedFighterOnceThenPaysGems) {
    EveryRollOn(SpinData::kFighterSlot);
    // Enough for two spins: the first meets the locked fighter, the second meets the same slot
    // with the fighter owned.
    SetBalances(600, 0);
    ASSERT_NE(Fighter(kPrizeFighter)->unlockType, UnlockType::None);
    ASSERT_TRUE(Click("RollSpinBy300Gold"));
    ASSERT_TRUE(SpinEnds());
    EXPECT_TRUE(Shown(celebration()));
    EXPECT_EQ(celebration()->cacheIdCharacter, kPrizeFighter);
    // A single spin that unlocks the fighter goes straight to the celebration; the reward popup is
    // left for prizes that are paid out.
    EXPECT_FALSE(Shown(rewardPopup()));
    EXPECT_EQ(StoredFighter(kPrizeFighter).unlockType, UnlockType::None);
    EXPECT_EQ(engine::UiDriver::ReadText("LuckySpinPanel/FighterSlot/TxtGem"), "40");
    // The celebration covers the spin page and has to be confirmed before the next spin can be
    // tapped.
    ASSERT_TRUE(engine::UiDriver::Click("PopupUnlockCharacter/Button_Confirm_Stop_Particle"));
    ASSERT_TRUE(Shown(spin));

    ASSERT_TRUE(Click("RollSpinBy300Gold"));
    ASSERT_TRUE(SpinEnds());
    EXPECT_TRUE(Shown(rewardPopup()));
    ASSERT_EQ(rewardPopup()->m_listReward.size(), 1u);
    EXPECT_TRUE(SameLine(rewardPopup()->m_listReward[0], RewardElement(RewardType::Gem, 40)));
    EXPECT_FLOAT_EQ(StoredPlayer().gems, 40) << "credited with the spin";
}

TEST_F(SpinPanelTest, ATenSpinOnTheFighterSlotUnlocksTheFighterOnceAndPaysGemsForTheRest) {
    EveryRollOn(SpinData::kFighterSlot);
    // Three gems more than the price, so that the final balance shows both that the price was
    // taken once and that the rest was kept: 3 + 9 * 40 = 363.
    SetBalances(0, spin->numberGemSpend10Roll + 3);
    ASSERT_TRUE(Click("Roll10Time"));
    // Owned from the draw, with the gems credited in the same save.
    EXPECT_EQ(StoredFighter(kPrizeFighter).unlockType, UnlockType::None);
    ASSERT_TRUE(SpinEnds());
    // A reference into the popup's own list, not a copy, so it is used only before the claim click
    // below.
    const std::vector<RewardElement>& lines = rewardPopup()->m_listReward;
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_TRUE(SameLine(lines[0], RewardElement(RewardType::Character, kPrizeFighter)));
    for (size_t i = 1; i < lines.size(); ++i) EXPECT_TRUE(SameLine(lines[i], RewardElement(RewardType::Gem, 40))) << i;
    EXPECT_FLOAT_EQ(hub->UserEmpty.gems, 3 + 9 * 40);
    // The tiles appear over time; two seconds are enough for all ten to be shown.
    harness.StepSeconds(2);
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_TRUE(engine::UiDriver::IsShown("PopupReward/Grid/Tile" + std::to_string(i)))
            << "prize " << i << " shown";
    }

    ASSERT_TRUE(engine::UiDriver::Click("PopupReward/Nothanks"));
    EXPECT_TRUE(Shown(celebration())) << "the popup's claim celebrates the fighter";
    EXPECT_FLOAT_EQ(StoredPlayer().gems, 3 + 9 * 40) << "the claim pays nothing twice";
}

TEST_F(SpinPanelTest, TheSpinCountFighterIsClaimedOnceAtItsUnlockValue) {
    EveryRollOn(0);
    ElementDataCharacter* fighter = Fighter(kCountFighter);
    // Needed for the subtraction below: with an unlock value of 1, the count would start at -1.
    ASSERT_GT(fighter->valueUnlock, 1);
    // The first spin brings the count to one below the unlock value, the second exactly to it,
    // which tests both sides of the limit.
    fighter->numberUsedSpin = fighter->valueUnlock - 2;
    SetBalances(300 * 4, 0);
    ASSERT_TRUE(Click("RollSpinBy300Gold"));
    ASSERT_TRUE(SpinEnds());
    EXPECT_FALSE(engine::UiDriver::IsShown("LuckySpinPanel/ClickClaimCharacter")) << "one spin short";
    ASSERT_TRUE(Click("RollSpinBy300Gold"));
    ASSERT_TRUE(SpinEnds());
    ASSERT_TRUE(Click("ClickClaimCharacter"));
    EXPECT_EQ(StoredFighter(kCountFighter).unlockType, UnlockType::None);
    EXPECT_TRUE(StoredPlayer().isGetRotateSpin);
    EXPECT_TRUE(Shown(celebration()));
    EXPECT_EQ(celebration()->cacheIdCharacter, kCountFighter);
    EXPECT_FALSE(engine::UiDriver::IsShown("LuckySpinPanel/ClickClaimCharacter"));
    EXPECT_TRUE(engine::UiDriver::IsShown("LuckySpinPanel/Claimed"));

    // This spin takes the count past the unlock value, so the claim button would return if the
    // count alone decided it.
    ASSERT_TRUE(Click("RollSpinBy300Gold"));
    ASSERT_TRUE(SpinEnds());
    EXPECT_FALSE(engine::UiDriver::IsShown("LuckySpinPanel/ClickClaimCharacter")) << "claimed once only";

    OpenHome();
    // The spin page is not opened after this home start, so the objects' own switches are read
    // instead of whether they can be seen.
    EXPECT_FALSE(engine::UiDriver::Find("LuckySpinPanel/ClickClaimCharacter")->activeSelf());
    EXPECT_TRUE(engine::UiDriver::Find("LuckySpinPanel/Claimed")->activeSelf());
}

TEST_F(SpinPanelTest, AnAdCloseWhileTheWheelTurnsKeepsThePanelLocked) {
    EveryRollOn(2);  // 300 gold
    const size_t pages = home->stackCanvasGroup.size();
    ASSERT_TRUE(Click("ShowAds"));
    EXPECT_TRUE(spin->isCanRotateSpin);
    // The panel is locked from the tap on, but the wheel turns only after the video. The close
    // notice is meant to arrive during the turning, so the test waits for that.
    ASSERT_TRUE(harness.StepUntil([this] { return spin->IsTurning(); }, 600)) << "the watched video spins";
    // The ads controller tells the close of the video, or a late notice of it, meanwhile.
    spin->CloseAdNotComplete();
    EXPECT_TRUE(spin->isCanRotateSpin);
    EXPECT_TRUE(engine::UiDriver::IsShown("LuckySpinPanel/LockSpin"));
    home->BackClick();
    EXPECT_EQ(home->stackCanvasGroup.size(), pages) << "back is refused while the wheel turns";
    // The player has no gold here. A tap that was not ignored would open the not-enough popup,
    // which makes its absence a real check.
    ASSERT_TRUE(Click("RollSpinBy300Gold"));
    EXPECT_FALSE(Shown(notEnough())) << "a tap on another spin is ignored while one runs";
    ASSERT_TRUE(SpinEnds());
    ASSERT_EQ(rewardPopup()->m_listReward.size(), 1u);
    EXPECT_TRUE(SameLine(rewardPopup()->m_listReward[0], RewardElement(RewardType::Gold, 300)));
    // The balance started at 0, so exactly 300 means one prize, with nothing charged for the
    // ignored tap.
    EXPECT_FLOAT_EQ(StoredPlayer().golds, 300);

    // No video to show: the ads controller's close unlocks the panel without a spin.
    engine::Services::LocalAds().SetShowFailure(engine::AdFormat::Rewarded, engine::AdError{3, "No fill."});
    ASSERT_TRUE(Click("ShowAds"));
    ASSERT_TRUE(harness.StepUntil([this] { return !spin->isCanRotateSpin; }, 600));
    EXPECT_FALSE(spin->IsTurning());
    EXPECT_FALSE(engine::UiDriver::IsShown("LuckySpinPanel/LockSpin"));
}

TEST_F(SpinPanelTest, AGameStoppedWhileTheWheelTurnsKeepsThePriceAndThePrize) {
    EveryRollOn(6);  // 1000 gold
    SetBalances(500, 0);
    const float spinsBefore = Fighter(kCountFighter)->numberUsedSpin;
    ASSERT_TRUE(Click("RollSpinBy300Gold"));
    // Stops while the wheel is still turning, which the next line confirms. The stored records
    // must already hold the count, the price and the prize: 500 - 300 + 1000 = 1200.
    harness.Step(30);
    ASSERT_TRUE(spin->IsTurning());
    EXPECT_FLOAT_EQ(StoredFighter(kCountFighter).numberUsedSpin, spinsBefore + 1);
    EXPECT_FLOAT_EQ(StoredPlayer().golds, 500 - 300 + 1000);
}

TEST_F(SpinPanelTest, AHomeStartBeforeTheFreeSpinIsDueCountsDownWhatRemains) {
    struct Case {
        double since;
        bool due;
        const char* shown;
    };
    // After 300 seconds 600 remain, and one tick later the text is 0:09:59. At 899 the spin is not
    // due at the start but becomes due within the 1.01 seconds stepped, so no text is expected. At
    // 900 it is due at once.
    for (const Case c : {Case{300, false, "0:09:59"}, Case{899, false, ""}, Case{900, true, ""}}) {
        SCOPED_TRACE(c.since);
        hub->UserEmpty.dateTimeFreeSpin = engine::OS::Now().AddSeconds(-c.since).ToString();
        hub->SaveUserEmpty();
        // The saved date is what the home start measures against the clock, so it has to be
        // written before this call.
        OpenHome();
        EXPECT_EQ(engine::UiDriver::Find("LuckySpinPanel/ClickSpinRotateFree")->activeSelf(), c.due);
        EXPECT_EQ(engine::UiDriver::Find("LuckySpinPanel/ClickSpinRotateFree/NotificationRotateFree")->activeSelf(),
                  c.due);
        EXPECT_EQ(engine::UiDriver::Find("LuckySpinPanel/TimeToFreeRoll")->activeSelf(), !c.due);
        harness.StepSeconds(1.01);
        if (*c.shown) {
            EXPECT_EQ(engine::UiDriver::ReadText("LuckySpinPanel/TimeToFreeRoll/TxtTimeToFree"), c.shown);
        }
        // Covers the change during the wait: the button that was hidden at 899 seconds now shows,
        // while the one at 300 stays hidden.
        EXPECT_EQ(engine::UiDriver::Find("LuckySpinPanel/ClickSpinRotateFree")->activeSelf(), c.since >= 899);
    }
}

}  // namespace
}  // namespace economytest
