/*
 * Drives the versus screen through its two sides, the player's pick and the opponent's, and checks
 * the ids that land in the hub. Open builds 20 fighters, shows the screen and runs FirstOpenPanel;
 * Tap then selects a cell for whichever side isChoosePlayer names, and ClickPick swaps sides. Id 0
 * stands for the random fighter and is exempt from the rule that both sides must differ. Trial
 * state lives in the hub as a start time, which has to be set before the screen opens.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/DateTime.h"
#include "engine/os/OS.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "modes/versus/PopupTrialUnlockVersus.h"
#include "tests/flow/selection/SelectionFixture.h"

namespace selectiontest {
namespace {

using Versus = UICanvas::ScrollVesus::ScrollController;

class VersusTest : public SelectionTest {
protected:
    Versus* screen = nullptr;
    // Seconds before now at which the last trial began; none for a player who never had one.
    std::optional<double> trialStartedAgo;

    // Takes effect only if a test sets trialStartedAgo before it calls Open. The start is stored
    // as text, in the form the screen has to parse back.
    void Prepare() override {
        if (trialStartedAgo) hub->UserEmpty.dateTimeTrial = engine::OS::Now().AddSeconds(-*trialStartedAgo).ToString();
    }
    void Open(std::vector<ElementDataCharacter> locked = {}) {
        Build(Collection(20, locked), 0, FightMode::VersusMode);
        screen = panels.versus;
        Show(screen);
        screen->FirstOpenPanel();
    }
    // Goes through the cell's own handler, so locks and the rule against equal fighters apply as
    // they do for a real tap.
    void Tap(int id) {
        auto* cell = screen->FindCell(id);
        ASSERT_NE(cell, nullptr) << "no live cell for " << id;
        cell->OnSelectChar();
    }
};

TEST_F(VersusTest, ATrialStartedEarlierResumesWithItsRemainingTime) {
    trialStartedAgo = 100;
    Open();
    EXPECT_TRUE(screen->isWatchAdsTrial);
    EXPECT_TRUE(screen->objTrial->activeSelf());
    harness.StepSeconds(1.0);
    // The trial began 100 seconds before opening; one second of play later the clock reads 13 * 60
    // + 18 = 798 seconds.
    EXPECT_EQ(screen->txtTrialInfor->text, "0:13:18");
    EXPECT_TRUE(screen->isWatchAdsTrial);
}

TEST_F(VersusTest, AnEndedTrialShowsItsBlockForOneSecondAndFreesTheFighter) {
    // A start 899 seconds back already counts as ended on opening: the flag is false while the
    // block is still visible.
    trialStartedAgo = 899;
    Open({Record(9, UnlockType::UnlockCoin, 100)});
    EXPECT_FALSE(screen->isWatchAdsTrial);
    EXPECT_TRUE(screen->objTrial->activeSelf());
    // Set by hand after the screen has opened, so the later false can only come from the block
    // running out and not from the opening.
    hub->GetDataCollectElementById(9)->isUsedTrial = true;
    harness.StepSeconds(1.0);
    EXPECT_FALSE(screen->objTrial->activeSelf());
    EXPECT_FALSE(hub->GetDataCollectElementById(9)->isUsedTrial);
}

TEST_F(VersusTest, AnUnreadableTrialStartCountsAsLongAgo) {
    Open();
    EXPECT_FALSE(screen->isWatchAdsTrial);
    harness.StepSeconds(1.0);
    EXPECT_FALSE(screen->objTrial->activeSelf());
}

TEST_F(VersusTest, CountdownTextCarriesHoursMinutesAndSeconds) {
    // Hours carry no leading zero, while minutes and seconds take two digits. 798 is 13 * 60 + 18,
    // and the fraction of 59.5 is dropped, not rounded up to a minute.
    EXPECT_EQ(Versus::FormatTrialTime(798), "0:13:18");
    EXPECT_EQ(Versus::FormatTrialTime(59.5f), "0:00:59");
    EXPECT_EQ(Versus::FormatTrialTime(3600), "1:00:00");
}

TEST_F(VersusTest, NoOpponentReadsRandom) {
    Open();
    EXPECT_EQ(hub->idNpcChoose, 0);
    EXPECT_EQ(Param(screen->npcCard.lcName), "RANDOM");
    for (auto* stat : {screen->npcCard.lcParamHP, screen->npcCard.lcParamMP, screen->npcCard.lcParamATK,
                       screen->npcCard.lcParamCrit}) {
        EXPECT_EQ(Param(stat), "?");
    }
}

TEST_F(VersusTest, AStaleOpponentIsResetToRandomWhenTheScreenOpens) {
    Build(Collection(20, {Record(7, UnlockType::UnlockGems, 10)}), 0, FightMode::VersusMode);
    // 7 is in the collection but locked and 198 lies outside the 20 fighters; either one falls
    // back to 0. The unlocked 5 below must survive the same opening.
    for (int stale : {7, 198}) {
        hub->idNpcChoose = stale;
        panels.versus->FirstOpenPanel();
        EXPECT_EQ(hub->idNpcChoose, 0) << stale;
    }
    hub->idNpcChoose = 5;
    panels.versus->FirstOpenPanel();
    EXPECT_EQ(hub->idNpcChoose, 5);
}

TEST_F(VersusTest, ThePlayersOwnFighterIsNeverTheOpponent) {
    Open();
    Tap(3);
    EXPECT_EQ(hub->idPlayerChoose, 3);
    screen->ClickPick();
    EXPECT_FALSE(screen->isChoosePlayer);
    // The opponent's side is active now, so this tap on the player's own fighter is refused and
    // the opponent stays 0.
    Tap(3);
    EXPECT_EQ(hub->idNpcChoose, 0);
    Tap(5);
    EXPECT_EQ(hub->idNpcChoose, 5);
    EXPECT_EQ(Param(screen->npcCard.lcName), "Fighter5");
    EXPECT_TRUE(screen->FindCell(5)->objCompsChoose->activeSelf());
    Tap(0);
    EXPECT_EQ(hub->idNpcChoose, 0) << "random can always be the opponent";
}

TEST_F(VersusTest, RandomCanBeThePlayersPickToo) {
    Open();
    // Picking 3 first makes the next tap a visible change, since the pick starts at 0 and would
    // read 0 even if the tap did nothing.
    Tap(3);
    Tap(0);
    EXPECT_EQ(hub->idPlayerChoose, 0);
    screen->ClickPick();
    Tap(0);
    EXPECT_EQ(hub->idNpcChoose, 0);
}

TEST_F(VersusTest, SwitchingSidesResetsAnOpponentEqualToThePlayer) {
    Open();
    // Equal ids are written straight into the hub because taps would refuse them. The switch to
    // the opponent's side is what has to clear the clash.
    hub->idPlayerChoose = 4;
    hub->idNpcChoose = 4;
    screen->SetupInforChar(false);
    screen->ClickPick();
    EXPECT_EQ(hub->idNpcChoose, 0);
    EXPECT_EQ(Param(screen->npcCard.lcName), "RANDOM");
    EXPECT_TRUE(screen->objFight->activeSelf());
    EXPECT_EQ(screen->lcPickRepick->Term(), "Repick");

    // ClickPick works as a toggle: the fight button and the Repick label belong to the opponent's
    // side, and going back to the player's side hides the button and restores Pick.
    screen->ClickPick();
    EXPECT_TRUE(screen->isChoosePlayer);
    EXPECT_FALSE(screen->objFight->activeSelf());
    EXPECT_EQ(screen->lcPickRepick->Term(), "Pick");
}

TEST_F(VersusTest, ALockedFighterOpensThePopupAndATrialAdMakesItThePick) {
    Open({Record(9, UnlockType::UnlockCoin, 100)});
    Tap(9);
    EXPECT_EQ(hub->idPlayerChoose, 0);
    EXPECT_EQ(static_cast<int>(screen->popupTrialUnlockVersus->cacheElement.name), 9);
    EXPECT_TRUE(screen->popupTrialUnlockVersus->objBtnTrial->activeSelf());
    EXPECT_EQ(screen->lcInfor->Term(), "TRIAL");

    // Grants the trial directly, without playing a video. Besides making 9 the pick it moves on to
    // the opponent's side and stores the start time, after which IsCanTrial refuses another trial.
    screen->WatchAdsTrialCharacter();
    EXPECT_EQ(hub->idPlayerChoose, 9);
    EXPECT_FALSE(screen->isChoosePlayer);
    EXPECT_TRUE(screen->isWatchAdsTrial);
    EXPECT_TRUE(hub->UserEmpty.dateTimeTrial.has_value());
    EXPECT_FALSE(hub->UserEmpty.IsCanTrial());

    Tap(9);
    EXPECT_EQ(hub->idNpcChoose, 0) << "the fighter on trial is the player's";
}

TEST_F(VersusTest, DifficultyArrowsStopAtTheEnds) {
    Open();
    EXPECT_FALSE(screen->modeBlock.objModePrev->activeSelf());
    EXPECT_EQ(screen->modeBlock.txtRewardGold->text, "100");
    screen->ClickPrevMode();
    EXPECT_EQ(hub->UserEmpty.versusMode, ModeNpc::Easy);
    // Five presses are more than the way from Easy to Extreme needs, so the surplus ones show that
    // the mode stops at the end and does not wrap round.
    for (int i = 0; i < 5; ++i) screen->ClickNextMode();
    EXPECT_EQ(hub->UserEmpty.versusMode, ModeNpc::Extreme);
    EXPECT_FALSE(screen->modeBlock.objModeNext->activeSelf());
    EXPECT_EQ(screen->modeBlock.txtRewardGold->text, "400");
    EXPECT_EQ(screen->modeBlock.txtRewardGem->text, "4");
    screen->ClickPrevMode();
    EXPECT_EQ(hub->UserEmpty.versusMode, ModeNpc::Hard);
    EXPECT_TRUE(screen->modeBlock.objModeNext->activeSelf());
}

TEST_F(VersusTest, TheRunnerPicksBothFightersByPath) {
    Open();
    ASSERT_TRUE(engine::UiDriver::Click("ScrollVesus/Grid/Cell 0 to 8/Fighter3"));
    ASSERT_TRUE(engine::UiDriver::Click("ScrollVesus/ClickPick"));
    // Cells are grouped nine to a row, so fighter 12 sits in the second row, 9 to 17. The
    // ClickPick in between is what turns this click into the opponent's choice.
    ASSERT_TRUE(engine::UiDriver::Click("ScrollVesus/Grid/Cell 9 to 17/Fighter12"));
    EXPECT_EQ(hub->idPlayerChoose, 3);
    EXPECT_EQ(hub->idNpcChoose, 12);
    EXPECT_TRUE(engine::UiDriver::IsShown("ScrollVesus/ButtonFight"));
    EXPECT_NE(engine::UiDriver::Find("cgPowerBoost/Fight"), nullptr);
}

}  // namespace
}  // namespace selectiontest
