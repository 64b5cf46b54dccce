/*
 * Checks how a tournament bracket is drawn from the fighter collection, carried from wave to wave
 * and stored. SetWave1_16 draws the sixteen entrants with the player in front, SetWinLose records
 * the player's result and moves the wave on, and the later SetWave calls split each pair of
 * neighbours into a winners' and a losers' list. Draws and tosses share one random generator, so
 * the tests seed it to get a repeatable bracket. Preferences are kept in memory, where the tests
 * look for what was saved.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/ObjectPooling.h"
#include "engine/core/Random.h"
#include "engine/json/Json.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/flow/KeptObjects.h"
#include "tests/support/EngineHarness.h"

namespace {

constexpr int kPlayer = 12;

// UnlockType::None marks a fighter the player owns; the other types are locked or, for
// CommingSoon, not yet in the game's draw.
ElementDataCharacter Entry(int id, UnlockType type) {
    ElementDataCharacter entry;
    entry.name = static_cast<CharacterID>(id);
    entry.unlockType = type;
    return entry;
}

class BracketDrawTest : public ::testing::Test {
protected:
    enginetest::EngineHarness harness{3};
    enginetest::LogCapture log;
    ObjectPooling* hub = nullptr;

    BracketDrawTest() {
        // Must come before the kept objects are built, so that whatever they load or save stays in
        // memory.
        engine::PlayerPrefs::UseMemory();
        hub = flowtest::BuildKeptObjects(harness, 1).hub;
        harness.Step();
    }
    TouramentData& Bracket() const { return hub->touramentData; }
    std::string Stored() const { return engine::PlayerPrefs::GetString("TouramentData"); }
};

// The first run's collection, seeded: the player's fighter first, then fifteen distinct
// others, locked ones among them, none coming soon.
TEST_F(BracketDrawTest, TheDrawEntersFifteenDistinctFightersBehindThePlayers) {
    std::set<int> locked;
    std::set<int> comingSoon;
    for (const ElementDataCharacter& e : hub->listElementDataCharacter) {
        if (e.unlockType == UnlockType::CommingSoon) comingSoon.insert(static_cast<int>(e.name));
        if (e.unlockType != UnlockType::None && e.unlockType != UnlockType::CommingSoon) {
            locked.insert(static_cast<int>(e.name));
        }
    }
    std::set<std::vector<int>> brackets;
    for (const int seed : {1, 2, 3}) {
        engine::Random::InitState(seed);
        Bracket().characterSelect = static_cast<CharacterID>(kPlayer);
        // Left over as if from an earlier bracket, so the check for wave 0 proves that the draw
        // resets it.
        Bracket().wave = 2;
        Bracket().SetWave1_16();
        const std::vector<int>& entrants = Bracket().listCharacterWave1_16;
        ASSERT_EQ(entrants.size(), 16u);
        EXPECT_EQ(entrants[0], kPlayer);
        // Sixteen different ids, the player's included, so the player's fighter is not drawn again
        // as an opponent.
        EXPECT_EQ(std::set<int>(entrants.begin(), entrants.end()).size(), 16u);
        EXPECT_FALSE(std::count(entrants.begin(), entrants.end(), 0));
        for (const int id : entrants) EXPECT_FALSE(comingSoon.count(id)) << id;
        // Locked fighters may be opponents; owning a fighter matters only when one is picked for
        // the player.
        EXPECT_TRUE(std::any_of(entrants.begin(), entrants.end(), [&](int id) { return locked.count(id) > 0; }));
        EXPECT_EQ(Bracket().wave, 0);
        EXPECT_NE(Stored().find(engine::Json::Write(entrants)), std::string::npos) << "saved";
        brackets.insert(entrants);
    }
    EXPECT_EQ(brackets.size(), 3u) << "each seed draws its own bracket";
    EXPECT_FALSE(log.Contains("drawn twice"));
}

TEST_F(BracketDrawTest, WithNoFighterPickedARandomOwnedOneEnters) {
    // Only 7 and 9 can be picked: 3 and 11 are locked, 13 is coming soon, and id 0 is passed over
    // although its entry counts as owned.
    hub->listElementDataCharacter = {Entry(0, UnlockType::None),  Entry(3, UnlockType::UnlockCoin),
                                     Entry(7, UnlockType::None),  Entry(9, UnlockType::None),
                                     Entry(11, UnlockType::Gift), Entry(13, UnlockType::CommingSoon)};
    std::set<int> picked;
    for (int seed = 1; seed <= 12; ++seed) {
        engine::Random::InitState(seed);
        // Cleared on each pass, because the draw writes its pick here and would otherwise find a
        // fighter already chosen.
        Bracket().characterSelect = CharacterID::None;
        Bracket().SetWave1_16();
        picked.insert(static_cast<int>(Bracket().characterSelect));
        EXPECT_EQ(Bracket().listCharacterWave1_16[0], static_cast<int>(Bracket().characterSelect));
    }
    EXPECT_EQ(picked, (std::set<int>{7, 9}));
}

// A collection too small for fifteen distinct entrants still gives a whole bracket: the
// distinct ones first, then repeats of them, with the shortfall logged.
TEST_F(BracketDrawTest, ASmallCollectionDrawsRepeatsOnceTheDistinctEntrantsRunOut) {
    struct Case {
        const char* name;
        std::vector<ElementDataCharacter> collection;
        std::set<int> others;
    };
    // With four others, slots 1 to 4 hold 3, 5, 8 and 20 in some order and the remaining eleven
    // repeat them. The player's fighter fills the other slots only when nobody else can enter.
    const Case cases[] = {
        {"four others",
         {Entry(kPlayer, UnlockType::None), Entry(3, UnlockType::UnlockCoin), Entry(5, UnlockType::None),
          Entry(8, UnlockType::UnlockAds), Entry(13, UnlockType::CommingSoon), Entry(20, UnlockType::Gift)},
         {3, 5, 8, 20}},
        {"only the player's fighter",
         {Entry(kPlayer, UnlockType::None), Entry(13, UnlockType::CommingSoon)},
         {kPlayer}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A capture for each case, so the line logged by the first cannot satisfy the second.
        const enginetest::LogCapture caseLog;
        engine::Random::InitState(7);
        hub->listElementDataCharacter = c.collection;
        Bracket().characterSelect = static_cast<CharacterID>(kPlayer);
        Bracket().SetWave1_16();
        const std::vector<int>& entrants = Bracket().listCharacterWave1_16;
        ASSERT_EQ(entrants.size(), 16u);
        EXPECT_EQ(entrants[0], kPlayer);
        // Zero when the player's fighter is the only candidate, which makes the range below empty;
        // the loop after it then expects 12 in every slot.
        const size_t distinct = c.others.count(kPlayer) ? 0 : c.others.size();
        EXPECT_EQ(std::set<int>(entrants.begin() + 1, entrants.begin() + 1 + distinct).size(), distinct);
        for (size_t i = 1; i < entrants.size(); ++i) EXPECT_TRUE(c.others.count(entrants[i])) << entrants[i];
        EXPECT_TRUE(caseLog.Contains("some are drawn twice")) << caseLog.All();
    }
}

TEST_F(BracketDrawTest, ForgettingTheBracketKeepsTheFighterAndTheDifficulty) {
    engine::Random::InitState(4);
    Bracket().characterSelect = static_cast<CharacterID>(kPlayer);
    Bracket().currentDifficult = ModeNpc::Hard;
    Bracket().isFirtClickGoTourament = true;
    Bracket().SetWave1_16();
    Bracket().SetWinLose(false);
    Bracket().SetWave2_8(false);
    Bracket().isStateTourament = 1;
    Bracket().isRecieveReward[4] = true;
    // Shortened to two flags, so clearing has to restore the full length of five and not just turn
    // the present flags off.
    Bracket().isWaveWin = {true, true};

    Bracket().ClearTourament();

    TouramentData expected;
    expected.characterSelect = static_cast<CharacterID>(kPlayer);
    expected.currentDifficult = ModeNpc::Hard;
    expected.isWaveWin.assign(5, false);
    expected.isRecieveReward.assign(5, false);
    // Comparing the whole record as JSON also catches a written field that the clearing leaves
    // behind.
    EXPECT_EQ(engine::Json::Write(Bracket()), engine::Json::Write(expected));
    EXPECT_EQ(Stored(), engine::Json::Write(expected));
}

TEST_F(BracketDrawTest, EachResultIsSavedWithTheNextWave) {
    Bracket().characterSelect = static_cast<CharacterID>(kPlayer);
    Bracket().SetWave1_16();
    Bracket().SetWinLose(true);
    // A loss moves the wave on just as a win does, so two results lead to wave 2 with only the
    // first flag set.
    Bracket().SetWinLose(false);
    EXPECT_EQ(Bracket().wave, 2);
    EXPECT_EQ(Bracket().isWaveWin, (std::vector<bool>{true, false, false, false, false}));
    // Reads the record back from the store, which shows that SetWinLose saves by itself.
    hub->LoadTouramentData();
    EXPECT_EQ(Bracket().wave, 2);
    EXPECT_TRUE(Bracket().CheckIsWin(0));
}

// Seed 11 over a collection of sixteen: the draw, then the coin tosses of every wave while
// the player wins its own matches; a toss of 50 or more sends the pair's second entry on.
TEST_F(BracketDrawTest, ASeededBracketAsATableOfWaves) {
    // The player and fifteen others fill the bracket exactly, so everyone enters and the seed
    // decides only the order.
    hub->listElementDataCharacter = {Entry(kPlayer, UnlockType::None)};
    for (const int id : {2, 3, 4, 5, 6, 7, 8, 9, 10, 14, 15, 16, 17, 18, 19}) {
        hub->listElementDataCharacter.push_back(Entry(id, id % 2 ? UnlockType::UnlockCoin : UnlockType::None));
    }
    // Seeded once for the draw and all the tosses: one random call more or less anywhere shifts
    // every result after it.
    engine::Random::InitState(11);
    Bracket().characterSelect = static_cast<CharacterID>(kPlayer);
    Bracket().SetWave1_16();
    Bracket().SetWinLose(true);
    Bracket().SetWave2_8(true);
    Bracket().SetWinLose(true);
    Bracket().SetWave3_4(true);
    Bracket().SetWinLose(true);
    Bracket().SetWave4_2(true);
    Bracket().SetWinLose(true);
    Bracket().SetWave5_1(true);

    // Each list follows from the one before by pairs. From the entrants, 12 beats 9, 18 beats 15,
    // and 6 loses to 2 on a toss of 50 or more, so the winners begin 12, 18, 2 and the losers 9,
    // 15, 6.
    const struct {
        const char* wave;
        const std::vector<int>& list;
        std::vector<int> expected;
    } table[] = {
        {"entrants", Bracket().listCharacterWave1_16, {12, 9, 18, 15, 6, 2, 8, 19, 3, 10, 14, 5, 7, 17, 4, 16}},
        {"quarter-finalists", Bracket().listWinCharacterWave2_8, {12, 18, 2, 19, 3, 14, 7, 16}},
        {"out in the round of 16", Bracket().listLoseCharacterWave2_8, {9, 15, 6, 8, 10, 5, 17, 4}},
        {"semi-finalists", Bracket().listWinCharacterWave3_4, {12, 19, 14, 16}},
        {"out in the quarter-finals", Bracket().listLoseCharacterWave3_4, {18, 2, 3, 7}},
        {"finalists", Bracket().listWinCharacterWave4_2, {12, 16}},
        {"out in the semi-finals", Bracket().listLoseCharacterWave4_2, {19, 14}},
        {"the final's loser", Bracket().listLoseCharacterWave5_1, {16}},
    };
    for (const auto& row : table)
        EXPECT_EQ(row.list, row.expected) << row.wave << ": " << engine::Json::Write(row.list);
    // Four matches take sixteen fighters to one, and only the four SetWinLose calls count towards
    // the wave.
    EXPECT_EQ(Bracket().wave, 4);
}

}  // namespace
