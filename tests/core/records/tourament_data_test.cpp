/*
 * Plays a sixteen-fighter bracket through its waves and checks who is recorded as winner and
 * loser. The fixture's PlayMatch stores the player's result and moves the wave on; ShowBracket
 * then settles the wave just played, and the two must alternate in that order. The player starts
 * in the first pair and stays at the front of the winner lists while winning. A lost match makes
 * the record settle the remaining waves at once and sets the wave to 4.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "core/records/TouramentData.h"
#include "engine/core/Random.h"
#include "tests/support/EngineHarness.h"

namespace {

// Must be the first entry of the starting list, as the tests look for the player at the front.
constexpr int kPlayer = 6;

class TouramentWaves : public ::testing::Test {
protected:
    // Neighbours in the list meet each other: 6 with 9, 11 with 13 and so on. Both flag lists need
    // their five entries up front, since PlayMatch writes by position and doesn't extend them.
    TouramentWaves() {
        bracket.characterSelect = static_cast<CharacterID>(kPlayer);
        bracket.listCharacterWave1_16 = {kPlayer, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37};
        bracket.isWaveWin.assign(5, false);
        bracket.isRecieveReward.assign(5, false);
    }

    // What recording the player's match does before the bracket is next shown.
    void PlayMatch(bool isWin) {
        // The result belongs to the wave being played, so it is stored before the counter moves.
        bracket.isWaveWin[bracket.wave] = isWin;
        ++bracket.wave;
    }

    // What showing the bracket does: decide the wave just played, once.
    void ShowBracket() {
        // A copy, because settling a wave can change bracket.wave. After a loss in the first match
        // it jumps from 1 to 4, and the later conditions must still see 1. The empty-list checks
        // make a repeated call harmless: a wave with recorded names isn't drawn again.
        const int w = bracket.wave;
        if (w == 1 && bracket.listWinCharacterWave2_8.empty()) bracket.SetWave2_8(bracket.isWaveWin[0]);
        if (w == 2 && bracket.listWinCharacterWave3_4.empty()) bracket.SetWave3_4(bracket.isWaveWin[1]);
        if (w == 3 && bracket.listWinCharacterWave4_2.empty()) bracket.SetWave4_2(bracket.isWaveWin[2]);
        // The final's result is in slot w - 1, which is 3 when the wave is 4.
        if (w >= 4 && bracket.listLoseCharacterWave5_1.empty()) bracket.SetWave5_1(bracket.isWaveWin[w - 1]);
    }

    // Every pair of the source was settled: one side won, the other lost, in pair order.
    static void ExpectPairsSettled(const std::vector<int>& source, const std::vector<int>& winners,
                                   const std::vector<int>& losers) {
        // Stops this helper before the loop reads past a short list. The calling test goes on.
        ASSERT_EQ(winners.size(), source.size() / 2);
        ASSERT_EQ(losers.size(), source.size() / 2);
        for (size_t i = 0; i < winners.size(); ++i) {
            // A set ignores which side won. Pair 1 of the starting list is {11, 13}, and winner
            // and loser number 1 must be those two in either order.
            const std::set<int> pair = {source[2 * i], source[2 * i + 1]};
            EXPECT_EQ((std::set<int>{winners[i], losers[i]}), pair) << "pair " << i;
        }
    }

    bool Has(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

    enginetest::EngineHarness harness{3};
    TouramentData bracket;
};

// One lost match and one showing fill the lists of all later waves. The player's flags stay false
// for the waves decided without them.
TEST_F(TouramentWaves, EliminationInTheRoundOf16DecidesTheWholeBracketAtOnce) {
    PlayMatch(false);
    ShowBracket();
    EXPECT_EQ(bracket.wave, 4);
    EXPECT_EQ(bracket.isWaveWin, (std::vector<bool>{false, false, false, false, false}));
    EXPECT_EQ(bracket.listWinCharacterWave2_8.front(), 9);
    EXPECT_EQ(bracket.listLoseCharacterWave2_8.front(), kPlayer);
    ExpectPairsSettled(bracket.listCharacterWave1_16, bracket.listWinCharacterWave2_8,
                       bracket.listLoseCharacterWave2_8);
    ExpectPairsSettled(bracket.listWinCharacterWave2_8, bracket.listWinCharacterWave3_4,
                       bracket.listLoseCharacterWave3_4);
    ExpectPairsSettled(bracket.listWinCharacterWave3_4, bracket.listWinCharacterWave4_2,
                       bracket.listLoseCharacterWave4_2);
    // With the player out, the finalist at the front is recorded as the loser of the final.
    EXPECT_EQ(bracket.listLoseCharacterWave5_1, std::vector<int>{bracket.listWinCharacterWave4_2[0]});
    EXPECT_FALSE(Has(bracket.listWinCharacterWave3_4, kPlayer));

    // Showing the decided bracket again changes nothing.
    const auto before = bracket.listLoseCharacterWave5_1;
    ShowBracket();
    EXPECT_EQ(bracket.listLoseCharacterWave5_1, before);
}

// Four wins take the wave from 0 to 4. The player holds the front seat of the final, so the loser
// is the other finalist, at position 1.
TEST_F(TouramentWaves, AChampionBeatsTheOtherFinalist) {
    for (int match = 0; match < 4; ++match) {
        PlayMatch(true);
        ShowBracket();
    }
    EXPECT_EQ(bracket.wave, 4);
    EXPECT_EQ(bracket.listWinCharacterWave2_8.front(), kPlayer);
    EXPECT_EQ(bracket.listWinCharacterWave3_4.front(), kPlayer);
    ASSERT_EQ(bracket.listWinCharacterWave4_2.size(), 2u);
    EXPECT_EQ(bracket.listWinCharacterWave4_2[0], kPlayer);
    EXPECT_EQ(bracket.listLoseCharacterWave5_1, std::vector<int>{bracket.listWinCharacterWave4_2[1]});
    for (int w = 0; w < 4; ++w) EXPECT_TRUE(bracket.CheckIsWin(w)) << w;
    ExpectPairsSettled(bracket.listWinCharacterWave3_4, bracket.listWinCharacterWave4_2,
                       bracket.listLoseCharacterWave4_2);
}

// The player wins two matches and loses the semi-final. Whoever beat them takes the front seat of
// the final and is recorded as its loser, and the two earlier wins stay in the flags.
TEST_F(TouramentWaves, ASemiFinalConquerorLosesTheFinal) {
    PlayMatch(true);
    ShowBracket();
    PlayMatch(true);
    ShowBracket();
    // The player's semi-final opponent, since positions 0 and 1 of this list form a pair.
    const int conqueror = bracket.listWinCharacterWave3_4[1];
    PlayMatch(false);
    ShowBracket();
    EXPECT_EQ(bracket.wave, 4);
    EXPECT_EQ(bracket.listWinCharacterWave4_2[0], conqueror);
    EXPECT_EQ(bracket.listLoseCharacterWave4_2[0], kPlayer);
    EXPECT_EQ(bracket.listLoseCharacterWave5_1, std::vector<int>{conqueror});
    EXPECT_EQ(bracket.isWaveWin, (std::vector<bool>{true, true, false, false, false}));
}

// Takes seven numbers from a seed, then replays the seed for the bracket. It holds only if each
// pair after the player's uses exactly one draw and the player's own pair none; an extra draw
// would shift all later results.
TEST_F(TouramentWaves, OtherPairsAreCoinTossesInPairOrder) {
    engine::Random::InitState(42);
    std::vector<int> tosses;
    for (int i = 0; i < 7; ++i) tosses.push_back(engine::Random::Range(0, 100));
    engine::Random::InitState(42);
    PlayMatch(true);
    ShowBracket();
    for (size_t pair = 1; pair < 8; ++pair) {
        const auto& source = bracket.listCharacterWave1_16;
        // A toss of 50 or more favours the second of the pair. For pair 1, 50 gives 13 and 49
        // gives 11.
        const int expected = tosses[pair - 1] >= 50 ? source[2 * pair + 1] : source[2 * pair];
        EXPECT_EQ(bracket.listWinCharacterWave2_8[pair], expected) << "pair " << pair;
    }
}

// A default record has no fighters to pair. Settling it must still end at wave 4 with a logged
// message, and asking for a wave outside the flags answers false.
TEST_F(TouramentWaves, ACorruptRecordIsReportedWithoutACrash) {
    enginetest::LogCapture log;
    TouramentData broken;
    broken.SetWave2_8(false);
    EXPECT_EQ(broken.wave, 4);
    EXPECT_TRUE(broken.listLoseCharacterWave5_1.empty());
    EXPECT_EQ(broken.isWaveWin.size(), 4u);
    EXPECT_FALSE(broken.CheckIsWin(9));
    EXPECT_FALSE(broken.CheckIsWin(-1));
    EXPECT_TRUE(log.Contains("round of 16 holds no opponent")) << log.All();
    EXPECT_TRUE(log.Contains("no result for wave 9")) << log.All();
}

}  // namespace
