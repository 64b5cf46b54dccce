/*
 * Checks how a survival run scales by round and which opponent a round draws. The first test
 * compares the formulas with a table of rounds and needs no engine set-up. The others place a hub
 * with a player record in a scene and fill three small pools, because the draw depends on both the
 * round's kind and the player's fighter.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/ObjectPooling.h"
#include "core/records/SurvivalData.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineHarness.h"

namespace {

// One table row. Gold and gems are the whole parts of the running totals up to that round.
struct RoundRow {
    int round;
    ModeNpc mode;
    float atk, hp, mp, crit;
    int gold, gems;
};

// Rounds count from 0 and the kind repeats every three: Normal, Hard, Extreme. The values don't
// all rise with the round; HP falls from 406.06 to 371.11 between rounds 2 and 3.
TEST(SurvivalDataTest, RoundFormulasFollowTheRoundKind) {
    const SurvivalData data;
    const RoundRow rows[] = {
        {0, ModeNpc::Normal, 36.00f, 351.00f, 200, 35, 301, 2},
        {1, ModeNpc::Hard, 39.72f, 368.38f, 270, 35, 614, 6},
        {2, ModeNpc::Extreme, 47.05f, 406.06f, 350, 45, 963, 15},
        {3, ModeNpc::Normal, 53.38f, 371.11f, 270, 35, 1290, 20},
        {4, ModeNpc::Hard, 67.30f, 487.97f, 200, 35, 1709, 29},
        {5, ModeNpc::Extreme, 86.68f, 607.57f, 350, 45, 2267, 45},
    };
    for (const RoundRow& row : rows) {
        SCOPED_TRACE(row.round);
        EXPECT_EQ(data.GetModeNpc(row.round), row.mode);
        // The table is rounded to two decimals, an error of up to 0.005, so the tolerance lies
        // just above that.
        EXPECT_NEAR(data.GetATK(row.round), row.atk, 0.006f);
        EXPECT_NEAR(data.GetHP(row.round), row.hp, 0.006f);
        EXPECT_EQ(data.GetMP(row.round), row.mp);
        EXPECT_EQ(data.GetCrit(row.round), row.crit);
        EXPECT_EQ(static_cast<int>(data.GetTotalRewardGold(row.round)), row.gold);
        EXPECT_EQ(static_cast<int>(data.GetTotalRewardGem(row.round)), row.gems);
    }
    // Round -1 stands before the first round, where nothing has been earned yet.
    EXPECT_EQ(data.GetTotalRewardGold(-1), 0);
    EXPECT_EQ(data.GetTotalRewardGem(-1), 0);
}

// The pools hold ids that don't overlap, so a drawn id shows which pool it came from.
class SurvivalOpponents : public ::testing::Test {
protected:
    enginetest::EngineHarness harness{7};
    ObjectPooling* hub = nullptr;
    SurvivalData data;

    void SetUp() override {
        harness.BuildScene("Survival", [this] {
            // A bare hub: only its player record is read here.
            engine::GameObject* object = engine::GameObject::Create("Hub");
            // Switched off before the component is added, so ObjectPooling is not attached to an
            // active object.
            object->SetActive(false);
            hub = object->AddComponent<ObjectPooling>();
            // The draw receives only a round number, so the player's record has to be reachable
            // through this static pointer.
            ObjectPooling::THIS = hub;
        });
        data.listRdCreep = {199, 200};
        data.listRdElite = {201};
        data.listRdCharacter = {6, 9};
    }
};

// Rounds 3, 1 and 2 are Normal, Hard and Extreme, drawing from creeps, elites and fighters. Fifty
// draws give both creeps ample chance to appear.
TEST_F(SurvivalOpponents, EachRoundDrawsFromItsPoolAndAFighterRoundAvoidsThePlayer) {
    hub->UserEmpty.characterIdSurvival = static_cast<CharacterID>(6);
    std::set<int> creeps;
    for (int i = 0; i < 50; ++i) {
        creeps.insert(data.GetIdCharacterWithRound(3));
        EXPECT_EQ(data.GetIdCharacterWithRound(1), 201);
        EXPECT_EQ(data.GetIdCharacterWithRound(2), 9) << "the player's own fighter is drawn again";
    }
    EXPECT_EQ(creeps, (std::set<int>{199, 200}));
}

// The player's fighter is the whole pool here, so a redraw until another one comes up would never
// end.
TEST_F(SurvivalOpponents, APoolWithoutAnotherFighterOrEmptyStillGivesAnOpponent) {
    enginetest::LogCapture log;
    hub->UserEmpty.characterIdSurvival = static_cast<CharacterID>(6);
    data.listRdCharacter = {6};
    EXPECT_EQ(data.GetIdCharacterWithRound(2), 6) << "a mirror round instead of an endless redraw";
    data.listRdElite.clear();
    // The emptied elite pool is logged and the round still gets an opponent, 6, instead of an
    // invalid id.
    EXPECT_EQ(data.GetIdCharacterWithRound(1), 6);
    EXPECT_TRUE(log.Contains("empty opponent pool"));
}

}  // namespace
