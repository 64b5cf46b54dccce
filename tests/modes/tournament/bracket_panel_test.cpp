/*
 * Plays tournament brackets on the home screen and checks that each result is recorded, shown and
 * paid once. A test starts a bracket with StartBracket and decides its waves with PlayMatch. It
 * then compares the bracket's lists and wave counter, the panel's texts and sprites, the player's
 * totals and the logged events. Those totals and events carry over from one bracket to the next,
 * while ClearTourament resets only the bracket, so looping tests count upwards or compare with
 * values read beforehand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "economy/reward/PopupReward.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Text.h"
#include "tests/modes/tournament/TourHomeFixture.h"

namespace {

using engine::UiDriver;
using tourtest::kPlayer;
using tourtest::TourHomeTest;

// Hard pays 8000 gold and 40 gems.
constexpr float kHardGold = 8000;
constexpr float kHardGems = 40;

using BracketPanelTest = TourHomeTest;

bool Contains(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

// A loss at each wave: every later wave decided at once, the player's conqueror going on
// until the final, which a player out before it leaves to the second finalist.
TEST_F(BracketPanelTest, ALossDecidesTheRestOfTheBracketAtOnce) {
    // lostAt is also the number of wins before the loss: 0 is out in the round of 16, 3 is beaten
    // in the final.
    for (int lostAt = 0; lostAt < 4; ++lostAt) {
        SCOPED_TRACE("lost at wave " + std::to_string(lostAt));
        Bracket().ClearTourament();
        StartBracket();
        for (int w = 0; w < lostAt; ++w) PlayMatch(true);
        // Entry i holds the entrants of wave i, so lists[lostAt] is the line-up of the match about
        // to be lost.
        const std::vector<int>* lists[] = {&Bracket().listCharacterWave1_16, &Bracket().listWinCharacterWave2_8,
                                           &Bracket().listWinCharacterWave3_4, &Bracket().listWinCharacterWave4_2};
        // The player holds slot 0 and meets slot 1. The id is read before the loss, which settles
        // all the remaining waves in one go.
        const int conqueror = (*lists[lostAt])[1];
        PlayMatch(false);
        ASSERT_TRUE(hometest::Shown(Panel()));

        // Wave 4 means decided, whatever wave the player fell in.
        EXPECT_EQ(Bracket().wave, 4);
        // Waves after the loss stay false although they are decided, since the flags record the
        // player's own wins. With lostAt 2 the expected list is true, true, false, false, false.
        std::vector<bool> results(5, false);
        for (int w = 0; w < lostAt; ++w) results[w] = true;
        EXPECT_EQ(Bracket().isWaveWin, results);
        // Both sizes are asserted, not just expected, because the lines below index into the lists
        // and an empty one would be read out of bounds.
        ASSERT_EQ(Bracket().listWinCharacterWave4_2.size(), 2u);
        ASSERT_EQ(Bracket().listLoseCharacterWave5_1.size(), 1u);
        // The champion is worked out as the finalist who is not listed as the loser of the final.
        const int champion = Bracket().listLoseCharacterWave5_1[0] == Bracket().listWinCharacterWave4_2[0]
                                 ? Bracket().listWinCharacterWave4_2[1]
                                 : Bracket().listWinCharacterWave4_2[0];
        // With the player out early, the finalist in slot 0 loses and the one in slot 1 becomes
        // champion. After a loss in the final the player is the one in slot 0.
        if (lostAt < 3) {
            EXPECT_EQ(Bracket().listLoseCharacterWave5_1[0], Bracket().listWinCharacterWave4_2[0]);
            EXPECT_FALSE(Contains(Bracket().listWinCharacterWave4_2, kPlayer));
            // Only a loss in the semifinal sends the conqueror straight into the final, so only
            // there is slot 0 compared with that id.
            if (lostAt == 2) {
                EXPECT_EQ(Bracket().listWinCharacterWave4_2[0], conqueror);
            }
        } else {
            EXPECT_EQ(Bracket().listLoseCharacterWave5_1[0], kPlayer);
            EXPECT_EQ(champion, conqueror);
        }
        // The elimination: the bracket's champion shown, the player's path red from its loss.
        EXPECT_EQ(Panel()->imgChampionWin->sprite, hub->GetAvatarById(champion));
        // The green channel tells a red line (0) from one still white in that channel (1). This
        // line belongs to the first wave, so it turns red only when lostAt is 0.
        EXPECT_EQ(Panel()->objLine1_16[0]->GetComponent<engine::Image>()->color.g, lostAt > 0 ? 1.0f : 0.0f);
        EXPECT_EQ(Panel()->lcWinLose->Term(), "YOULOSE");
        EXPECT_EQ(Panel()->imgWinLose->sprite, Panel()->sprWinLose[1]);
        EXPECT_EQ(Panel()->lcPlay_Replay->Term(), "REPLAY");
        EXPECT_FALSE(HomeTest::ObjectShown(Panel()->objBtnnewTournament));
        EXPECT_EQ(Bracket().isStateTourament, 1);
        // The total survives ClearTourament, so the pass with lostAt 2 expects 3 finished
        // brackets. The fails event below grows the same way.
        EXPECT_EQ(hub->UserEmpty.totalFinishTournament, lostAt + 1);
        EXPECT_EQ(hub->UserEmpty.totalChampionTournament, 0);
        EXPECT_EQ(Events("TOURNAMENT_FAILS_MODE_Hard"), static_cast<size_t>(lostAt + 1));
    }
}

// The champion: the opponent of the final loses it, the reward of the difficulty is credited
// as the result is shown and saved with it, and the reward popup's video triples it.
TEST_F(BracketPanelTest, TheChampionIsPaidOnceAndTheVideoTriplesTheReward) {
    StartBracket(ModeNpc::Hard);
    const float gold = hub->UserEmpty.golds;
    const float gems = hub->UserEmpty.gems;
    for (int w = 0; w < 4; ++w) PlayMatch(true);

    ASSERT_EQ(Bracket().listWinCharacterWave4_2.size(), 2u);
    // Slot 1 of the final is the player's opponent, who must then be the sole entry in the list of
    // the final's losers.
    const int finalOpponent = Bracket().listWinCharacterWave4_2[1];
    EXPECT_EQ(Bracket().listLoseCharacterWave5_1, std::vector<int>{finalOpponent});
    EXPECT_EQ(Panel()->imgChampionWin->sprite, hub->GetAvatarById(kPlayer));
    EXPECT_EQ(Panel()->lcWinLose->Term(), "YOUWIN");
    EXPECT_EQ(Bracket().isStateTourament, 2);
    EXPECT_EQ(hub->UserEmpty.totalChampionTournament, 1);
    EXPECT_EQ(hub->UserEmpty.totalFinishTournament, 1);
    EXPECT_EQ(AchievementProgress(), 1);
    EXPECT_EQ(Events("TOURNAMENT_WINS_MODE_Hard"), 1u);
    // Credited with the result, in the same save: the stored player record holds it.
    EXPECT_EQ(hub->UserEmpty.golds, gold + kHardGold);
    EXPECT_EQ(hub->UserEmpty.gems, gems + kHardGems);
    // Reloading replaces the values in memory with the stored ones, so the checks below fail if
    // the credit was never saved.
    hub->LoadUserEmpty();
    EXPECT_EQ(hub->UserEmpty.golds, gold + kHardGold);
    EXPECT_EQ(hub->UserEmpty.totalChampionTournament, 1);

    PopupReward* popup = ObjectPooling::PopupReward.get();
    ASSERT_TRUE(hometest::Shown(popup));
    EXPECT_EQ(popup->m_typeReward, TypeRewardPopup::RewardX3);
    ASSERT_TRUE(UiDriver::Click("PopupReward/VideoReward"));
    // The claim button appears only some time after the video is started, so the test steps until
    // it is there.
    ASSERT_TRUE(harness.StepUntil([] { return UiDriver::IsShown("PopupReward/ButtonClaim"); }, 300));
    ASSERT_TRUE(UiDriver::Click("PopupReward/ButtonClaim"));
    harness.StepSeconds(2);
    // One share was credited with the result, so the video adds two more: 8000 + 16000 gold and 40
    // + 80 gems.
    EXPECT_EQ(hub->UserEmpty.golds, gold + 3 * kHardGold);
    EXPECT_EQ(hub->UserEmpty.gems, gems + 3 * kHardGems);
}

// A bracket's result is counted and paid once: showing it again, also after a restart,
// only shows it.
TEST_F(BracketPanelTest, ChampionAndEliminationCountOnceAcrossARestart) {
    for (const bool champion : {true, false}) {
        SCOPED_TRACE(champion ? "champion" : "eliminated");
        Bracket().ClearTourament();
        StartBracket(ModeNpc::Normal);
        // These baselines are read before the matches because the second pass inherits the totals
        // of the first.
        const int finished = hub->UserEmpty.totalFinishTournament;
        const int champions = hub->UserEmpty.totalChampionTournament;
        const float progress = AchievementProgress();
        if (champion) {
            for (int w = 0; w < 4; ++w) PlayMatch(true);
        } else {
            PlayMatch(true);
            PlayMatch(false);
        }
        // Gold and events are read after the matches, so they already include the result. Any
        // difference after the restarts would be a second payment or a second log entry.
        const float gold = hub->UserEmpty.golds;
        const std::string event = champion ? "TOURNAMENT_WINS_MODE_Normal" : "TOURNAMENT_FAILS_MODE_Normal";
        const size_t events = Events(event);
        const std::vector<int> finalists = Bracket().listWinCharacterWave4_2;

        // Two restarts in a row, so that showing the result after the first one must not prepare
        // another count for the next.
        Restart();
        Restart();

        EXPECT_EQ(hub->UserEmpty.totalFinishTournament, finished + 1);
        EXPECT_EQ(hub->UserEmpty.totalChampionTournament, champions + (champion ? 1 : 0));
        // The achievement advances for an elimination as well as for a championship: it follows
        // finished brackets, not wins.
        EXPECT_EQ(AchievementProgress(), progress + 1);
        EXPECT_EQ(hub->UserEmpty.golds, gold);
        EXPECT_EQ(Events(event), events);
        EXPECT_EQ(Bracket().listWinCharacterWave4_2, finalists);
        EXPECT_EQ(Panel()->lcWinLose->Term(), champion ? "YOUWIN" : "YOULOSE");
        EXPECT_EQ(Panel()->lcPlay_Replay->Term(), "REPLAY");
    }
}

TEST_F(BracketPanelTest, PlayStartsOneFightAgainstTheNextOpponentPerHomeScene) {
    StartBracket();
    PlayMatch(true);
    ASSERT_TRUE(hometest::Shown(Panel()));
    // The win filled the list of the last eight, and slot 1 there is the next opponent.
    const int opponent = Bracket().listWinCharacterWave2_8[1];
    ASSERT_TRUE(UiDriver::Click("TouramentUIPanel/BtnPlay"));
    // The second tap is still accepted by the button, but the single NewGame entry below shows
    // that it starts no second fight.
    ASSERT_TRUE(UiDriver::Click("TouramentUIPanel/BtnPlay"));
    EXPECT_EQ(hub->idPlayerChoose, kPlayer);
    EXPECT_EQ(hub->idNpcChoose, opponent);
    EXPECT_EQ(adstest::Destinations(*ads), std::vector<TypeInterstitial>{TypeInterstitial::NewGame});
}

// Play and back keep a running bracket; at its end both give it up for a new one, and so
// does the new-tournament button once confirmed.
TEST_F(BracketPanelTest, WhatKeepsAndWhatForfeitsTheBracket) {
    StartBracket();
    PlayMatch(true);
    const std::vector<int> entrants = Bracket().listCharacterWave1_16;
    home->BackClick();
    EXPECT_EQ(Bracket().listCharacterWave1_16, entrants);
    EXPECT_TRUE(Bracket().isFirtClickGoTourament);
    // Leaving a running bracket must not bring up the character chooser. A forfeited one opens it,
    // which is how the checks below tell them apart.
    EXPECT_EQ(chooser->opened, 0);

    BackHomeAfterMatch();
    ASSERT_TRUE(UiDriver::Click("TouramentUIPanel/BtnNewTournament"));
    ASSERT_TRUE(UiDriver::Click("PopupNewTournament/ButtonNo"));
    EXPECT_TRUE(hometest::Shown(Panel()));
    EXPECT_EQ(Bracket().listCharacterWave1_16, entrants);
    ASSERT_TRUE(UiDriver::Click("TouramentUIPanel/BtnNewTournament"));
    ASSERT_TRUE(UiDriver::Click("PopupNewTournament/ButtonYes"));
    EXPECT_FALSE(hometest::Shown(Panel()));
    EXPECT_FALSE(Bracket().isFirtClickGoTourament);
    EXPECT_TRUE(Bracket().listCharacterWave1_16.empty());
    // The forfeit empties the bracket but keeps the player's character as the selected one.
    EXPECT_EQ(Bracket().characterSelect, static_cast<CharacterID>(kPlayer));
    EXPECT_EQ(chooser->opened, 1);

    for (const bool viaPlay : {true, false}) {
        SCOPED_TRACE(viaPlay ? "play" : "back");
        StartBracket();
        // A loss in the first wave is the shortest way to a decided bracket.
        PlayMatch(false);
        ASSERT_EQ(Bracket().wave, 4);
        const int opened = chooser->opened;
        if (viaPlay) {
            ASSERT_TRUE(UiDriver::Click("TouramentUIPanel/BtnPlay"));
        } else {
            home->BackClick();
        }
        EXPECT_FALSE(Bracket().isFirtClickGoTourament);
        EXPECT_EQ(Bracket().wave, 0);
        EXPECT_EQ(chooser->opened, opened + 1);
        EXPECT_EQ(Panel()->lcPlay_Replay->Term(), "FIGHT");
        EXPECT_TRUE(adstest::Destinations(*ads).empty()) << "no fight starts from a decided bracket";
    }
}

// A confirmed change of difficulty gives the bracket up; the next bracket shows and pays
// the new difficulty's reward.
TEST_F(BracketPanelTest, AChangeOfDifficultyStartsAfreshWithItsReward) {
    StartBracket(ModeNpc::Easy);
    PlayMatch(true);
    ASSERT_EQ(Panel()->txtGold->text, "2000");
    home->BackClick();
    home->BackClick();
    match->fightMode = FightMode::Tourament;
    classic()->OpenPanel(0, true);
    // Option 3 of the dropdown is Extreme, as the check on currentDifficult confirms.
    ASSERT_TRUE(UiDriver::SelectDropdown("SelectModeController/DropDownDifficult", 3));
    ASSERT_TRUE(UiDriver::Click("PopupWarningChangeDifficult/ButtonYes"));
    EXPECT_FALSE(Bracket().isFirtClickGoTourament);
    EXPECT_EQ(Bracket().currentDifficult, ModeNpc::Extreme);

    // Read after the change, so that only the new bracket's reward is in the difference.
    const float gold = hub->UserEmpty.golds;
    // The bracket is drawn directly instead of through StartBracket, which takes a difficulty of
    // its own and could mask whether the dropdown's choice was kept.
    Bracket().isFirtClickGoTourament = true;
    Bracket().SetWave1_16();
    for (int w = 0; w < 4; ++w) PlayMatch(true);
    EXPECT_EQ(Panel()->txtGold->text, "15000");
    EXPECT_EQ(Panel()->txtGem->text, "80");
    EXPECT_EQ(hub->UserEmpty.golds, gold + 15000);
    EXPECT_EQ(Events("TOURNAMENT_WINS_MODE_Extreme"), 1u);
}

TEST_F(BracketPanelTest, ACustomClassPickIsShownAsTheCustomHero) {
    StartBracket();
    // The raw id is set behind the panel's back. Coming home must turn it into
    // CharacterID::Custom, and Play then passes 1 to the fight as the player's id.
    Bracket().characterSelect = static_cast<CharacterID>(194);
    BackHomeAfterMatch();
    EXPECT_EQ(Bracket().characterSelect, CharacterID::Custom);
    ASSERT_TRUE(UiDriver::Click("TouramentUIPanel/BtnPlay"));
    EXPECT_EQ(hub->idPlayerChoose, 1);
}

}  // namespace
