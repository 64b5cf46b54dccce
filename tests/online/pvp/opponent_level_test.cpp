/*
 * Checks how a player's record draws the level of the next opponent from the win rate, the last
 * result and the current level. The draw is random, so the first test repeats it over many seeds
 * and compares the whole set of levels seen, while the second feeds each result into the next draw
 * to look for drift past the limits.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/records/DataPVPOnline.h"
#include "engine/core/Random.h"
#include "online/pvp/OpponentLevel.h"
#include "tests/support/EngineHarness.h"

namespace {

struct Case {
    const char* name;
    int ai;
    int fights;
    int wins;
    bool lastWon;
    std::set<int> levels;  // every level the draw can give
};

// Every level GetAI gives over many draws.
std::set<int> Draws(const Case& c) {
    std::set<int> levels;
    // The record is rebuilt for each seed because GetAI overwrites the level it starts from. The
    // widest band has four levels, so 300 seeds are ample to meet each one.
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        engine::Random::InitState(seed);
        DataPVPOnline record;
        record.currentAI = c.ai;
        record.totalNumFight = c.fights;
        record.totalNumWin = c.wins;
        record.isPrevMatchWin = c.lastWon;
        record.GetAI();
        levels.insert(record.currentAI);
    }
    return levels;
}

TEST(OpponentLevelTest, TheNextLevelIsDrawnFromTheBandOfTheWinRateAndTheLastMatch) {
    enginetest::EngineHarness harness;
    const Case cases[] = {
        {"first fight", 9, 0, 0, true, {0}},
        {"rate 40, won", 5, 10, 4, true, {4, 5, 6}},
        {"rate 40, lost", 5, 10, 4, false, {3, 4}},
        {"rate exactly 50 is the low band, won", 5, 10, 5, true, {4, 5, 6}},
        {"rate 60, won", 5, 10, 6, true, {6, 7}},
        {"rate 60, lost", 5, 10, 6, false, {4, 5, 6}},
        {"rate exactly 65 is the middle band, won", 5, 20, 13, true, {6, 7}},
        {"rate 70, won", 5, 10, 7, true, {7, 8, 9}},
        {"rate 70, lost", 5, 10, 7, false, {4, 5, 6, 7}},
        {"the top level at rate 40, won, stays within 11", 11, 10, 4, true, {10, 11}},
        {"the top level at rate 70, won: an empty band gives its low end", 11, 10, 7, true, {11}},
        {"level 0 at rate 30, lost", 0, 10, 3, false, {0}},
        {"a stored level above 11 is taken as 11", 14, 10, 4, true, {10, 11}},
        {"a stored level below 0 is taken as 0", -4, 10, 4, false, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Equal sets test both directions: no level outside the band is drawn, and none inside it
        // is left out.
        EXPECT_EQ(Draws(c), c.levels);
    }
}

TEST(OpponentLevelTest, ClimbingFromTheLowBandNeverPassesTheTopLevel) {
    enginetest::EngineHarness harness;
    engine::Random::InitState(5);
    DataPVPOnline record;
    record.totalNumFight = 100;
    record.totalNumWin = 40;
    record.isPrevMatchWin = true;
    record.currentAI = 11;
    // The level carries over from draw to draw while the rate stays at 40, so at 11 the band of
    // one either side must be cut to 10 and 11.
    for (int fight = 0; fight < 200; ++fight) {
        record.GetAI();
        ASSERT_GE(record.currentAI, OpponentLevel::kLowest);
        ASSERT_LE(record.currentAI, OpponentLevel::kHighest);
    }
}

}  // namespace
