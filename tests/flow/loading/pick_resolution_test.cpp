/*
 * Runs one table of match kinds through real switches to the fight and compares the two ids left
 * in the hub with the expected ones. Each row prepares the place where its mode keeps the pick,
 * the switch resolves it, and the row's reader then confirms that the resolved id was written back
 * there. The rows share one booted hub and run in order, so what one row sets stays in force for
 * those after it unless it is set again.
 */
#include <functional>
#include <set>

#include "core/ObjectPooling.h"
#include "engine/core/Random.h"
#include "tests/flow/loading/LoadingFixture.h"

namespace loadingtest {
namespace {

using PickTest = LoadingTest;

// The value lies outside the fighter ids and serves as a marker in the player column. 3 counts
// because a drawn 1 is replaced by 3 below level 18.
constexpr int kAnyOwned = -1;  // a random owned fighter: 2, 5, or 3 for a drawn custom hero

struct PickRow {
    const char* name;
    FightMode mode;
    std::function<void(ObjectPooling&)> setUp;
    int player;
    int npc;
    std::function<int(ObjectPooling&)> slot;  // null: the mode keeps no slot of its own
};

TEST_F(PickTest, EachMatchKindResolvesItsPickAndOpponent) {
    Boot();
    UseSmallRoster();
    auto story = [](ObjectPooling& h) { return static_cast<int>(h.storyData.characterSelect); };
    auto tourament = [](ObjectPooling& h) { return static_cast<int>(h.touramentData.characterSelect); };
    // Training and the tutorial share this slot, whereas versus and PVP keep their pick in
    // idPlayerChoose itself.
    auto training = [](ObjectPooling& h) { return static_cast<int>(h.UserEmpty.characterSelect); };
    auto bossHun = [](ObjectPooling& h) { return static_cast<int>(h.UserEmpty.characterIdBossHun); };
    auto survival = [](ObjectPooling& h) { return static_cast<int>(h.UserEmpty.characterIdSurvival); };
    auto versus = [](ObjectPooling& h) { return h.idPlayerChoose; };
    // The same locked fighter 3 is redrawn in story but fights in training. Training and the
    // tutorial force opponent 72 over whatever was set, and without a match kind the player is 6
    // while the opponent stays.
    const PickRow rows[] = {
        {"story, owned pick", FightMode::StoryMode,
         [](ObjectPooling& h) {
             // C_4Talvo has the value 5, an owned fighter, so the pick passes through unchanged.
             h.storyData.characterSelect = CharacterID::C_4Talvo;
             h.idNpcChoose = 12;
         },
         5, 12, story},
        {"story, pick no longer owned", FightMode::StoryMode,
         [](ObjectPooling& h) { h.storyData.characterSelect = CharacterID::C_2Talvo; }, kAnyOwned, 12, story},
        {"story, custom hero before level 18", FightMode::StoryMode,
         [](ObjectPooling& h) {
             h.storyData.characterSelect = CharacterID::Custom;
             // 17 is the last level at which the custom hero is replaced by fighter 3; the next
             // row's 18 is the first that gives 194.
             h.storyData.maxIndexOpen = 17;
         },
         3, 12, story},
        {"story, custom hero from level 18", FightMode::StoryMode,
         [](ObjectPooling& h) {
             h.storyData.characterSelect = CharacterID::Custom;
             h.storyData.maxIndexOpen = 18;
         },
         194, 12, story},
        {"versus, both chosen", FightMode::VersusMode,
         [](ObjectPooling& h) {
             h.storyData.maxIndexOpen = 0;
             h.idPlayerChoose = 2;
         },
         2, 12, versus},
        {"versus, custom hero", FightMode::VersusMode,
         [](ObjectPooling& h) {
             h.storyData.maxIndexOpen = 18;
             h.idPlayerChoose = 1;
         },
         194, 12, versus},
        {"tournament, random pick", FightMode::Tourament,
         [](ObjectPooling& h) {
             // Going back to 0 matters beyond this row. The PVP and boss hunt rows set no level of
             // their own, and at the 18 left by the row above a custom hero would come out as 194
             // and not 3.
             h.storyData.maxIndexOpen = 0;
             h.touramentData.characterSelect = CharacterID::None;
         },
         kAnyOwned, 12, tourament},
        {"training", FightMode::Training, [](ObjectPooling& h) { h.UserEmpty.characterSelect = CharacterID::C_4Talvo; },
         5, 72, training},
        {"training, a locked pick is only tested in story", FightMode::Training,
         [](ObjectPooling& h) { h.UserEmpty.characterSelect = CharacterID::C_2Talvo; }, 3, 72, training},
        {"tutorial", FightMode::Tutorial,
         [](ObjectPooling& h) {
             h.UserEmpty.characterSelect = CharacterID::C_1Talvo;
             // 32 is there to be overwritten: the tutorial must end with 72 whatever opponent was
             // set.
             h.idNpcChoose = 32;
         },
         2, 72, training},
        {"PVP, random pick", FightMode::FakeAIReal,
         [](ObjectPooling& h) {
             h.idPlayerChoose = 0;
             h.idNpcChoose = 12;
         },
         kAnyOwned, 12, versus},
        {"boss hunt, custom hero before level 18", FightMode::BossHun,
         [](ObjectPooling& h) { h.UserEmpty.characterIdBossHun = CharacterID::Custom; }, 3, 12, bossHun},
        {"survival", FightMode::Survival,
         [](ObjectPooling& h) {
             h.UserEmpty.characterIdSurvival = CharacterID::C_4Talvo;
             // With a single entry the opponent is certain, and 201 replaces the 12 set by the
             // loop.
             h.survivalData.listRdCreep = {201};
         },
         5, 201, survival},
        {"no match kind", FightMode::None, [](ObjectPooling& h) { h.idNpcChoose = 12; }, 6, 12, nullptr},
    };
    for (const PickRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Earlier switches leave 72 or 201 behind. The reset comes before setUp so that a row can
        // still choose another opponent.
        hub->idNpcChoose = 12;
        row.setUp(*hub);
        Switch(LoadingScene::kGamePlay, row.mode);
        if (row.player == kAnyOwned) {
            EXPECT_TRUE((std::set<int>{2, 3, 5}).count(hub->idPlayerChoose)) << hub->idPlayerChoose;
        } else {
            EXPECT_EQ(hub->idPlayerChoose, row.player);
        }
        EXPECT_EQ(hub->idNpcChoose, row.npc);
        // A resolved random or custom pick is written back; a chosen fighter stays.
        if (row.slot) {
            EXPECT_EQ(row.slot(*hub), hub->idPlayerChoose);
        }
    }
}

}  // namespace
}  // namespace loadingtest
