/*
 * Checks what a finished PVP match does to points, counters, rewards, server requests and the way
 * back home. The tests start a match through the fixture, end it with GameWin or GameLose, and
 * then step time or click buttons on the result screen. Points and counters change as the match
 * ends, whereas gold and gems wait until the player claims them or watches a video. Many tests
 * loop over cases in one scene run, so they take their starting values anew and reset shared flags
 * between rounds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/net/Network.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "engine/ui/Text.h"
#include "tests/modes/pvp/PvpFightFixture.h"

namespace {

using engine::AdFormat;
using pvptest::PvpFightTest;

// Both paths are relative to WinLosePVP, which the fixture's Shown and Click put in front.
const char* const kWatch = "Win/WatchVideo/BtnWatch";
const char* const kNoThanks = "Win/WatchVideo/BtnNoThanks";

using PvpResultTest = PvpFightTest;

bool Sent(const std::vector<std::string>& paths, const std::string& path) {
    return std::find(paths.begin(), paths.end(), path) != paths.end();
}

TEST_F(PvpResultTest, AWinAddsFifteenToNineteenPointsAndCountsTheFightWithoutPaying) {
    // Collects the points of all rounds, because a single win cannot show the whole range.
    std::vector<int> won;
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        // Copied before the match, since points and counters keep growing from round to round and
        // only the difference is checked.
        const DataPVPOnline before = hub->dataPVP;
        const float gold = Gold();
        StartPvp();
        manager->GameWin();
        const int points = result->pointsWon();
        won.push_back(points);
        EXPECT_GE(points, 15);
        EXPECT_LE(points, 19);
        EXPECT_EQ(hub->dataPVP.LPoint, before.LPoint + points);
        EXPECT_TRUE(hub->dataPVP.isPrevMatchWin);
        EXPECT_EQ(hub->dataPVP.totalNumFight, before.totalNumFight + 1);
        EXPECT_EQ(hub->dataPVP.totalNumWin, before.totalNumWin + 1);
        EXPECT_EQ(StoredPvp().LPoint, hub->dataPVP.LPoint) << "the PVP record is saved with the win";
        // The label gets the old score and the gain separately. With 1234 points and a gain of 17
        // it holds 1234 and 17, not 1251.
        EXPECT_EQ(result->txtScoreWin->GetParameterValue("currentPoint"), std::to_string(before.LPoint));
        EXPECT_EQ(result->txtScoreWin->GetParameterValue("addPoint"), std::to_string(points));
        EXPECT_EQ(result->txtRewardGold->text, "137");
        EXPECT_EQ(result->txtRewardGem->text, "6");
        EXPECT_FLOAT_EQ(Gold(), gold) << "the reward waits for the claim";
        EXPECT_TRUE(Shown("Win"));
        EXPECT_FALSE(Shown("Win/Claim"));
        EXPECT_TRUE(Logged("PVP_WINS"));
        // Reset so that the next win has to set it itself.
        hub->dataPVP.isPrevMatchWin = false;
        harness.StepSeconds(0.1);
    }
    // Both ends of the range must turn up within the twelve rounds. This depends on the random
    // draws, so changing the number of rounds or what draws before them can change the outcome.
    EXPECT_EQ(*std::min_element(won.begin(), won.end()), 15);
    EXPECT_EQ(*std::max_element(won.begin(), won.end()), 19);
}

TEST_F(PvpResultTest, ALossKeepsThePointsAndClearsTheLastWin) {
    // Starts as true so that the clearing done by the loss can be seen.
    hub->dataPVP.isPrevMatchWin = true;
    StartPvp();
    manager->GameLose();
    EXPECT_TRUE(Shown("Lose"));
    EXPECT_FALSE(Shown("Win"));
    EXPECT_EQ(hub->dataPVP.LPoint, kPoints);
    EXPECT_EQ(result->txtScoreLose->GetParameterValue("value"), "1234");
    EXPECT_FALSE(hub->dataPVP.isPrevMatchWin);
    // The fixture starts with 9 fights and 4 wins; a loss raises only the first.
    EXPECT_EQ(hub->dataPVP.totalNumFight, 10);
    EXPECT_EQ(hub->dataPVP.totalNumWin, 4);
    EXPECT_FALSE(StoredPvp().isPrevMatchWin) << "saved";
    EXPECT_EQ(StoredPvp().totalNumFight, 10);
    EXPECT_TRUE(Logged("PVP_FAILS"));
    manager->GameWin();
    EXPECT_EQ(hub->dataPVP.LPoint, kPoints) << "a match ends once";
}

TEST_F(PvpResultTest, ThePointsGoToTheLeaderboardOnlyFromAnAccount) {
    for (bool loggedIn : {false, true}) {
        SCOPED_TRACE(loggedIn ? "logged in" : "logged out");
        // The stored token is what makes the player count as logged in. It stays once written, so
        // the logged-out case has to run first.
        if (loggedIn) engine::CredentialStore::Write("SavedDataNew", "token-of-the-player");
        // Drops the requests of the previous case and of the setup, leaving only those of this
        // match.
        paths.clear();
        StartPvp();
        manager->GameWin();
        EXPECT_EQ(Sent(paths, "/score/add"), loggedIn);
        EXPECT_EQ(Sent(paths, "/update/PVPData"), loggedIn);
        harness.StepSeconds(0.1);
    }
}

TEST_F(PvpResultTest, TheNoThanksShowsAfterSeventyFiveFixedStepsAndPaysThePlainRewardOnce) {
    StartPvp();
    const float gold = Gold();
    const float gems = Gems();
    manager->GameWin();
    // One step short of the 75, so the button must still be hidden; the single step after it
    // completes the wait.
    harness.Step(74);
    EXPECT_FALSE(Shown(kNoThanks));
    harness.Step();
    EXPECT_TRUE(Shown(kNoThanks));

    ASSERT_TRUE(Click(kNoThanks));
    EXPECT_FLOAT_EQ(Gold(), gold + 137);
    EXPECT_FLOAT_EQ(Gems(), gems + 6);
    EXPECT_FLOAT_EQ(StoredUser().golds, Gold()) << "saved";
    EXPECT_TRUE(Shown("Win/Claim"));
    EXPECT_FALSE(Shown(kWatch));
    // Both methods are called directly, past the hidden buttons, to show that the result itself
    // refuses a second payment.
    result->ClickClaim();
    result->WatchAdsIncreaseResource();
    EXPECT_FLOAT_EQ(Gold(), gold + 137) << "a win pays once";
    EXPECT_FLOAT_EQ(Gems(), gems + 6);
}

TEST_F(PvpResultTest, OnlyAWatchedVideoTriplesTheReward) {
    struct Case {
        const char* name;
        bool watched;
        bool shows;
        bool online;
        int multiple;
    };
    // Only the first case pays three times the row, 3 * 137 = 411 gold and 3 * 6 = 18 gems. A
    // failed show or a missing network still pays, but only the plain 137 and 6.
    const Case cases[] = {
        {"watched", true, true, true, 3},
        {"the video fails to show", true, false, true, 1},
        {"offline", true, true, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartPvp();
        const float gold = Gold();
        const float gems = Gems();
        manager->GameWin();
        if (!c.shows) engine::Services::LocalAds().SetShowFailure(AdFormat::Rewarded, engine::AdError{3, "No fill."});
        engine::Network::SetReachable(c.online);
        // Eighty steps go past the 75-step wait, so timing cannot be why the second button is
        // missing later on.
        harness.Step(80);
        ASSERT_TRUE(Click(kWatch));
        EXPECT_FALSE(Click(kWatch)) << "one video per win";
        // Gives the video time to run to its end before the payment is checked.
        harness.StepSeconds(6);

        EXPECT_FLOAT_EQ(Gold(), gold + static_cast<float>(c.multiple * Row().rewardGolds));
        EXPECT_FLOAT_EQ(Gems(), gems + static_cast<float>(c.multiple * Row().rewardGems));
        EXPECT_FLOAT_EQ(StoredUser().golds, Gold()) << "saved as paid";
        EXPECT_EQ(result->txtRewardGold->text, std::to_string(c.multiple * Row().rewardGolds));
        EXPECT_TRUE(result->paid());
        EXPECT_TRUE(Shown("Win/Claim"));
        ASSERT_FALSE(Click(kNoThanks)) << "nothing is left to claim";
        EXPECT_FLOAT_EQ(Gold(), gold + static_cast<float>(c.multiple * Row().rewardGolds));

        ASSERT_TRUE(Click("Win/Claim/BtnFindMatch"));
        EXPECT_TRUE(holder->isPvpLoadPanel) << "home reopens PVP";
        EXPECT_EQ(adstest::Destinations(*ads).back(), TypeInterstitial::Claim);
        harness.StepSeconds(3);  // the way home, before the next case's fight
        // Both settings are shared by the whole process, so they are put back before the next
        // case.
        engine::Services::LocalAds().SetShowFailure(AdFormat::Rewarded, std::nullopt);
        engine::Network::SetReachable(true);
    }
}

TEST_F(PvpResultTest, TheWaysOutOfTheResult) {
    struct Case {
        const char* name;
        bool win;
        const char* button;
        TypeInterstitial destination;
        bool pvpPanelAfter;
    };
    // A win is claimed first and then left through the Claim buttons, while a loss offers its two
    // exits at once. Only the replay leads to a new game.
    const Case cases[] = {
        {"home", true, "Win/Claim/BtnHome", TypeInterstitial::Claim, false},
        {"find match", true, "Win/Claim/BtnFindMatch", TypeInterstitial::Claim, true},
        {"replay", false, "Lose/BtnReplay", TypeInterstitial::NewGame, true},
        {"quit", false, "Lose/BtnQuit", TypeInterstitial::Claim, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartPvp();
        // Preset to the opposite of the expected value, so for wins the check below cannot pass on
        // a leftover. The two flags after it start as true because the replay and the quit have to
        // clear them.
        holder->isPvpLoadPanel = !c.pvpPanelAfter;
        holder->isFirstDiePlayer = true;
        holder->isVersusLoadPanel = true;
        if (c.win) {
            manager->GameWin();
            // Long enough for the button clicked next to appear.
            harness.Step(80);
            ASSERT_TRUE(Click(kNoThanks));
        } else {
            manager->GameLose();
        }
        // The list keeps the entries of earlier cases, so the check is that exactly one is added.
        const size_t before = adstest::Destinations(*ads).size();
        ASSERT_TRUE(Click(c.button));
        EXPECT_FALSE(Click(c.button)) << "one way out";
        ASSERT_EQ(adstest::Destinations(*ads).size(), before + 1);
        EXPECT_EQ(adstest::Destinations(*ads).back(), c.destination);
        if (c.win) {
            EXPECT_EQ(holder->isPvpLoadPanel, c.pvpPanelAfter);
        } else if (c.destination == TypeInterstitial::NewGame) {
            EXPECT_FALSE(holder->isFirstDiePlayer) << "the replay keeps the opponent";
            EXPECT_EQ(hub->idNpcChoose, kNpcId);
        } else {
            EXPECT_FALSE(holder->isVersusLoadPanel);
        }
        // Lets the way out finish before the next match starts.
        harness.StepSeconds(3);
    }
}

TEST_F(PvpResultTest, AWinDropsATrialPickAndKeepsAnOwnedOne) {
    for (bool trial : {false, true}) {
        SCOPED_TRACE(trial ? "trial" : "owned");
        ElementDataCharacter* record = hub->GetDataCollectElementById(kPlayerId);
        // The unlock type decides whether the pick is a trial: UnlockAds marks a borrowed
        // character, None an owned one.
        record->unlockType = trial ? UnlockType::UnlockAds : UnlockType::None;
        hub->idPlayerChoose = kPlayerId;
        StartPvp();
        manager->GameWin();
        // After the win a trial pick falls back to id 0, and an owned one stays chosen.
        EXPECT_EQ(hub->idPlayerChoose, trial ? 0 : kPlayerId);
        harness.StepSeconds(0.1);
    }
}

}  // namespace
