/*
 * Checks how a switch to the fight settles who fights when a side is left to chance, cannot be
 * used or equals the other side. Each test boots, installs the small roster, narrows who is owned
 * and then reads the two ids the switch wrote to the hub. Outcomes that depend on chance are
 * either replayed from a fixed seed or accepted from a set. The roster's level stays at 0 unless a
 * test raises it, which decides what a drawn custom hero becomes.
 */
#include "engine/core/Random.h"
#include "tests/flow/loading/LoadingFixture.h"

namespace loadingtest {
namespace {

using DrawTest = LoadingTest;

TEST_F(DrawTest, RandomPickTakesOneDrawAFrameAndIsWrittenBack) {
    Boot();
    UseSmallRoster();
    SetOwned(1, false);
    SetOwned(2, false);  // of ids 1..7 only 5 is owned now
    hub->touramentData.characterSelect = CharacterID::None;
    holder->fightMode = FightMode::Tourament;

    // The draws the switch will make: the background first, then ids until 5 comes up.
    engine::Random::InitState(41);
    // The rehearsal must make the same calls in the same order as the switch, since each call
    // advances the shared generator. Leaving out this background draw would shift every id after
    // it.
    engine::Random::Range(0, 5);
    // Counting starts at 1 so that the draw which yields 5 is included: 3, 7, 5 would run the loop
    // body twice and give 3.
    int draws = 1;
    while (engine::Random::RangeInclusive(1, 7) != 5) ++draws;
    // With a single draw, one draw a frame could not be told from drawing in a loop within one
    // frame.
    ASSERT_GT(draws, 2) << "pick a seed that needs several draws";

    engine::Random::InitState(41);
    // No fighter has the id -1, so the first other value marks the frame in which the pick was
    // settled.
    hub->idPlayerChoose = -1;
    overlay->LoadNewScene(LoadingScene::kGamePlay);
    int frames = 0;
    while (hub->idPlayerChoose == -1 && frames < 100) {
        harness.Step();
        ++frames;
    }
    EXPECT_EQ(frames, draws);
    EXPECT_EQ(hub->idPlayerChoose, 5);
    EXPECT_EQ(hub->touramentData.characterSelect, CharacterID::C_4Talvo);
}

TEST_F(DrawTest, ADrawnCustomHeroFightsAsTheCustomForm) {
    Boot();
    UseSmallRoster();
    SetOwned(2, false);
    SetOwned(5, false);  // only the custom hero can be drawn
    // Fighter 12 is still owned but lies outside the 1 to 7 range of the player's draw, so 1 is
    // the sole result. At level 20, past the 18 that the custom form needs, 1 becomes 194.
    hub->storyData.maxIndexOpen = 20;
    hub->UserEmpty.characterSelect = CharacterID::None;
    Switch(LoadingScene::kGamePlay, FightMode::Training);
    EXPECT_EQ(hub->idPlayerChoose, 194);
    EXPECT_EQ(hub->UserEmpty.characterSelect, CharacterID::CustomPrivateForm);
}

struct VersusRow {
    const char* name;
    std::vector<int> owned;  // among 1, 2, 5, 12
    int player;
    int npcBefore;
    std::vector<int> npcAfter;  // any of these
};

// A redraw happens only if both sides were chosen alike and another fighter is owned: with 2 and 5
// owned, 2 against 2 must become 2 against 5. An opponent of 0 asks for a random one and may match
// the player. In the last row 12 is kept although it is not owned there.
TEST_F(DrawTest, VersusOpponentIsRedrawnUntilItDiffersUnlessNoOtherFighterIsOwned) {
    Boot();
    UseSmallRoster();
    const VersusRow rows[] = {
        {"same fighter chosen twice: redrawn", {2, 5}, 2, 2, {5}},
        {"same fighter, no other owned: mirror", {2}, 2, 2, {2}},
        {"random opponent, one owned: mirror", {2}, 2, 0, {2}},
        {"random opponent may be the player's own", {2, 5, 12}, 5, 0, {2, 5, 12}},
        {"other fighters chosen: kept", {2, 5}, 2, 12, {12}},
    };
    for (const VersusRow& row : rows) {
        SCOPED_TRACE(row.name);
        // All four ids are set for each row, so ownership from the previous row does not carry
        // over.
        for (int id : {1, 2, 5, 12}) SetOwned(id, std::find(row.owned.begin(), row.owned.end(), id) != row.owned.end());
        hub->idPlayerChoose = row.player;
        hub->idNpcChoose = row.npcBefore;
        Switch(LoadingScene::kGamePlay, FightMode::VersusMode);
        EXPECT_EQ(hub->idPlayerChoose, row.player);
        EXPECT_NE(std::find(row.npcAfter.begin(), row.npcAfter.end(), hub->idNpcChoose), row.npcAfter.end())
            << hub->idNpcChoose;
    }
}

TEST_F(DrawTest, OutsideVersusTheSameFighterOnBothSidesStays) {
    Boot();
    UseSmallRoster();
    hub->storyData.characterSelect = CharacterID::C_4Talvo;
    hub->idNpcChoose = 5;
    Switch(LoadingScene::kGamePlay, FightMode::StoryMode);
    EXPECT_EQ(hub->idPlayerChoose, 5);
    EXPECT_EQ(hub->idNpcChoose, 5);
}

TEST_F(DrawTest, IdsWithoutARecordAndRostersWithoutOwnedFightersFallBackWithAnError) {
    Boot();
    UseSmallRoster();
    enginetest::LogCapture log;
    hub->touramentData.characterSelect = static_cast<CharacterID>(50);
    hub->idNpcChoose = 150;
    Switch(LoadingScene::kGamePlay, FightMode::Tourament);
    EXPECT_TRUE(log.Contains("the pick 50 has no collection record"));
    EXPECT_TRUE(log.Contains("the opponent 150 has no collection record"));
    // Fighter 3 is locked, yet it is a valid result: a drawn custom hero turns into 3 while the
    // level is below 18.
    EXPECT_TRUE(PickSlot::IsOwned(*hub, hub->idPlayerChoose) || hub->idPlayerChoose == 3) << hub->idPlayerChoose;
    EXPECT_TRUE(PickSlot::IsOwned(*hub, hub->idNpcChoose) || hub->idNpcChoose == 3) << hub->idNpcChoose;
    EXPECT_EQ(static_cast<int>(hub->touramentData.characterSelect), hub->idPlayerChoose);

    for (auto& record : hub->listElementDataCharacter) record.unlockType = kLocked;
    // The first switch wrote its fallback into this slot and into the opponent, so both must be
    // set back to random before the second.
    hub->touramentData.characterSelect = CharacterID::None;
    hub->idNpcChoose = 0;
    Switch(LoadingScene::kGamePlay, FightMode::Tourament);
    EXPECT_EQ(hub->idPlayerChoose, 6);
    EXPECT_EQ(hub->idNpcChoose, 6);
    EXPECT_TRUE(log.Contains("no owned fighter to draw"));
    EXPECT_TRUE(log.Contains("no owned opponent to draw"));
}

}  // namespace
}  // namespace loadingtest
