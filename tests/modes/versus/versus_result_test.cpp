/*
 * Ends versus fights by calling GameWin or GameLose directly and checks what the result screen
 * shows, pays and saves. StartVersus comes before each ending, since it sets the opponent and
 * fetches the result controller of the new match. The player record in the hub and the flags in
 * holder outlive a match, so tests with several fights compare against balances read beforehand or
 * set the flags again. Button clicks then lead to a video, a replay or the way home, and the kind
 * of interstitial asked for tells which exit was taken.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/json/EnumNames.h"
#include "engine/net/Network.h"
#include "engine/ui/Text.h"
#include "tests/modes/versus/VersusFightFixture.h"

namespace {

using engine::AdFormat;
using versustest::VersusFightTest;

// Relative to the result screen: Shown and Click put WinLoseVersus/ in front.
const char* const kWatch = "Win/WatchVideo/BtnWatch";
const char* const kNoThanks = "Win/WatchVideo/BtnNoThanks";

using VersusResultTest = VersusFightTest;

std::string Name(ModeNpc difficulty) { return std::string(engine::EnumNames<ModeNpc>::Name(difficulty)); }

TEST_F(VersusResultTest, AWinCountsTheMatchAndCreditsItsDifficultysRowInTheSameSave) {
    for (ModeNpc difficulty : {ModeNpc::Easy, ModeNpc::Normal, ModeNpc::Hard, ModeNpc::Extreme}) {
        SCOPED_TRACE(Name(difficulty));
        // Read again for each difficulty, because the rewards and counters of the earlier wins
        // stay in the record.
        const float gold = Gold();
        const float gems = Gems();
        const int matches = hub->UserEmpty.totalFinishVersusMatch;
        const int wins = hub->UserEmpty.wonMatchVersus;
        StartVersus(difficulty);
        manager->GameWin();

        // The fixture gives the rows different amounts, from 117 gold and 2 gems at index 0 to 447
        // and 5 at index 3, so paying by the wrong row cannot go unnoticed.
        const RewardMode& row = Row(difficulty);
        EXPECT_TRUE(Shown("Win"));
        EXPECT_EQ(result->txtRewardGold->text, std::to_string(row.rewardGolds));
        EXPECT_EQ(result->txtRewardGem->text, std::to_string(row.rewardGems));
        EXPECT_FLOAT_EQ(Gold(), gold + static_cast<float>(row.rewardGolds));
        EXPECT_FLOAT_EQ(Gems(), gems + static_cast<float>(row.rewardGems));
        EXPECT_EQ(hub->UserEmpty.totalFinishVersusMatch, matches + 1);
        EXPECT_EQ(hub->UserEmpty.wonMatchVersus, wins + 1);
        // No step has run since GameWin, so the save must have happened within that call.
        EXPECT_TRUE(Saved()) << "the counters and the reward are committed with the win";
        EXPECT_TRUE(Logged("VERSUS_WINS_MODE_" + Name(difficulty)));
        EXPECT_TRUE(Shown(kWatch));
        EXPECT_FALSE(Shown("Win/BtnClaim"));
    }
}

TEST_F(VersusResultTest, TheDeclineShowsAfterSeventyFiveFixedStepsAndItsClaimOnlyEndsTheMatch) {
    StartVersus(ModeNpc::Hard);
    const float gold = Gold();
    manager->GameWin();
    // The button is still hidden after 74 steps and appears with one more, which pins the delay to
    // exactly 75.
    harness.Step(74);
    EXPECT_FALSE(Shown(kNoThanks));
    harness.Step();
    EXPECT_TRUE(Shown(kNoThanks));

    ASSERT_TRUE(Click(kNoThanks));
    EXPECT_FLOAT_EQ(Gold(), gold + static_cast<float>(Row(ModeNpc::Hard).rewardGolds)) << "paid with the win, once";
    EXPECT_TRUE(holder->isVersusLoadPanel) << "home reopens the versus screen";
    EXPECT_EQ(hub->idNpcChoose, 0);
    EXPECT_EQ(hub->idPlayerChoose, kPlayerId);
    EXPECT_FALSE(Shown("Win"));
    EXPECT_EQ(adstest::Destinations(*ads).back(), TypeInterstitial::Claim);
    EXPECT_TRUE(Loading());
    EXPECT_FALSE(Click(kNoThanks)) << "the screen is gone with its match";
}

TEST_F(VersusResultTest, OnlyAWatchedVideoTriplesTheReward) {
    struct Case {
        const char* name;
        bool watched;
        bool shows;
        bool online;
        int multiple;
        bool claimedAtOnce;  // no video came: the plain claim ends the match
    };
    // The reward grows in the first row alone. In the last two no video plays, and the watch
    // button itself ends the match with the single reward.
    const Case cases[] = {
        {"watched", true, true, true, 3, false},
        {"closed early", false, true, true, 1, false},
        {"the video fails to show", true, false, true, 1, true},
        {"offline", true, true, false, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartVersus(ModeNpc::Extreme);
        const float gold = Gold();
        const float gems = Gems();
        const RewardMode& row = Row(ModeNpc::Extreme);
        manager->GameWin();
        // The ad service and the network are set after the win and before the click, so the win is
        // the same in all the cases and only the video differs.
        engine::Services::LocalAds().SetWatchedToEnd(c.watched);
        if (!c.shows) engine::Services::LocalAds().SetShowFailure(AdFormat::Rewarded, engine::AdError{3, "No fill."});
        engine::Network::SetReachable(c.online);
        // Past the 75 steps of the decline button, which the case of the video closed early needs
        // to click later.
        harness.Step(80);
        const size_t interstitials = adstest::Destinations(*ads).size();
        ASSERT_TRUE(Click(kWatch));
        EXPECT_FALSE(Click(kWatch)) << "one video per win";
        harness.StepSeconds(6);

        // The multiple includes what the win has already paid. With a row of 447 gold, a watched
        // video adds 894, for 1341 in all.
        EXPECT_FLOAT_EQ(Gold(), gold + static_cast<float>(c.multiple * row.rewardGolds));
        EXPECT_FLOAT_EQ(Gems(), gems + static_cast<float>(c.multiple * row.rewardGems));
        EXPECT_FLOAT_EQ(Stored().golds, Gold()) << "saved as credited";
        EXPECT_FLOAT_EQ(Stored().gems, Gems());
        // One more interstitial here means the match was ended by the click itself. In the other
        // cases the count stays put until the player claims or declines.
        EXPECT_EQ(adstest::Destinations(*ads).size(), interstitials + (c.claimedAtOnce ? 1 : 0));
        if (c.multiple == 3) {
            EXPECT_EQ(result->txtRewardGold->text, std::to_string(3 * row.rewardGolds));
            EXPECT_EQ(result->txtRewardGem->text, std::to_string(3 * row.rewardGems));
            EXPECT_FALSE(Shown("Win/WatchVideo"));
            EXPECT_TRUE(holder->isVersusLoadPanel);
            ASSERT_TRUE(Click("Win/BtnClaim"));
        } else if (!c.claimedAtOnce) {
            EXPECT_EQ(result->txtRewardGold->text, std::to_string(row.rewardGolds));
            ASSERT_TRUE(Click(kNoThanks));
        }
        EXPECT_FLOAT_EQ(Gold(), gold + static_cast<float>(c.multiple * row.rewardGolds)) << "the claim adds nothing";
        EXPECT_EQ(adstest::Destinations(*ads).back(), TypeInterstitial::Claim);
        harness.StepSeconds(3);  // the way home, before the next case's fight
        // These settings belong to shared services and would carry over, so they are restored
        // before the next case.
        engine::Services::LocalAds().SetShowFailure(AdFormat::Rewarded, std::nullopt);
        engine::Services::LocalAds().SetWatchedToEnd(true);
        engine::Network::SetReachable(true);
    }
}

TEST_F(VersusResultTest, TheReviveIsOfferedOnceAMatchAndTheSecondFallLoses) {
    StartVersus(ModeNpc::Hard);
    const int matches = hub->UserEmpty.totalFinishVersusMatch;
    manager->GameLose();
    EXPECT_TRUE(Shown("Revive"));
    EXPECT_FALSE(Shown("Lose"));
    ASSERT_TRUE(Click("Revive/BtnWatch"));
    // The flag is set as soon as the offer is taken, before the revive is done. It is what turns
    // the second fall below straight into a loss.
    EXPECT_TRUE(holder->isFirstDiePlayer);
    ASSERT_TRUE(harness.StepUntil([] { return !Shown("Revive"); }, 300));
    EXPECT_FLOAT_EQ(Player()->currentHealth, Player()->maxHealth * 0.5f);
    EXPECT_FALSE(Shown("Lose"));
    EXPECT_EQ(hub->UserEmpty.totalFinishVersusMatch, matches) << "the fall that was revived ends no match";

    manager->GameLose();
    EXPECT_FALSE(Shown("Revive"));
    EXPECT_TRUE(Shown("Lose"));
    EXPECT_EQ(hub->UserEmpty.totalFinishVersusMatch, matches + 1);
    EXPECT_EQ(hub->UserEmpty.wonMatchVersus, 0);
    EXPECT_TRUE(Saved());
    EXPECT_TRUE(Logged("VERSUS_FAILS_MODE_Hard"));
}

TEST_F(VersusResultTest, TheReviveOfferRunsOutAfterFourSecondsAndATimeOutMakesNone) {
    StartVersus();
    manager->GameLose();
    // The offer is still open at 3.9 s and has turned into a loss by 4.1 s. As it was not taken,
    // isFirstDiePlayer stays false.
    harness.StepSeconds(3.9);
    EXPECT_TRUE(Shown("Revive"));
    harness.StepSeconds(0.2);
    EXPECT_FALSE(Shown("Revive"));
    EXPECT_TRUE(Shown("Lose"));
    EXPECT_FALSE(holder->isFirstDiePlayer);

    StartVersus();
    // Stands for the end by time. The revive has not been used at this point, so it is this flag
    // that withholds the offer.
    manager->isEndgame = true;
    manager->GameLose();
    EXPECT_FALSE(Shown("Revive"));
    EXPECT_TRUE(Shown("Lose"));
}

TEST_F(VersusResultTest, AWinDropsATrialPickBeforeTheRewardAndKeepsAnOwnedOne) {
    for (bool trial : {false, true}) {
        SCOPED_TRACE(trial ? "trial" : "owned");
        ElementDataCharacter* record = hub->GetDataCollectElementById(kPlayerId);
        record->unlockType = trial ? UnlockType::UnlockAds : UnlockType::None;
        record->isUsedTrial = trial;
        // Set again for each round, because a win with a trial fighter resets the pick to 0.
        hub->idPlayerChoose = kPlayerId;
        StartVersus();
        manager->GameWin();
        EXPECT_EQ(hub->idPlayerChoose, trial ? 0 : kPlayerId);
    }
}

TEST_F(VersusResultTest, TheLoseScreensReplayKeepsTheFightersAndItsQuitEndsTheMatch) {
    StartVersus();
    // Marks the revive as used, so that GameLose goes straight to the lose screen instead of
    // making the offer.
    holder->isFirstDiePlayer = true;
    manager->GameLose();
    ASSERT_TRUE(Click("Lose/BtnReplay"));
    EXPECT_FALSE(holder->isFirstDiePlayer) << "the replay may revive again";
    EXPECT_EQ(hub->idPlayerChoose, kPlayerId);
    EXPECT_EQ(hub->idNpcChoose, kNpcId);
    EXPECT_EQ(adstest::Destinations(*ads).back(), TypeInterstitial::NewGame);
    EXPECT_TRUE(Saved());
    harness.StepSeconds(3);  // the replay's own load, before the next fight

    StartVersus();
    holder->isFirstDiePlayer = true;
    // Set to true beforehand so that the check after the click proves quitting clears it, unlike
    // the claim after a win, which leaves it set.
    holder->isVersusLoadPanel = true;
    manager->GameLose();
    ASSERT_TRUE(Click("Lose/BtnQuit"));
    EXPECT_FALSE(holder->isVersusLoadPanel);
    EXPECT_FALSE(holder->isFirstDiePlayer);
    EXPECT_EQ(hub->idNpcChoose, 0);
    EXPECT_EQ(adstest::Destinations(*ads).back(), TypeInterstitial::Claim);
    // Both losses count as finished matches, the replayed one as well as the one that was quit.
    EXPECT_EQ(hub->UserEmpty.totalFinishVersusMatch, 2);
    EXPECT_TRUE(Saved());
}

}  // namespace
