// Each kit on the player's side of a whole versus fight against a computer opponent of
// another kit that fights as in any match, the player's side played by the autopilot
// through the virtual input: its shot, its ultimate and its other skill each reach the
// opponent at least once before the fight ends.
#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <string>

#include "app/play/Autopilot.h"
#include "app/play/FightProbe.h"
#include "app/play/PlayReport.h"
#include "engine/core/SceneManager.h"
#include "fight/EffectPool.h"
#include "fight/projectiles/ProjectileTemplates.h"
#include "roster/kit/KitRegistry.h"
#include "tests/flow/match/MatchFixture.h"

namespace {

struct Versus {
    int kit;       // the kit's number, for the case's name
    int id;        // the player's pick: an id that carries the kit (a form fights in its normal form)
    int opponent;  // the computer's pick, of another kit
};

// Every fighter's stats get this many times their health, each form alike, so that a
// fight lasts long enough for every skill to come round several times before a knock-out
// or the round's time ends it.
constexpr float kHealthFactor = 8;
constexpr uint32_t kPilotSeed = 16;

std::string Text(const SkillTally::Counts& counts) {
    return std::to_string(counts.fired) + " fired, " + std::to_string(counts.landed) + " landed";
}
std::string Text(const SkillCounts& skills) {
    return "shot " + Text(skills.shot) + "; ultimate " + Text(skills.ultimate) + "; other skill " +
           Text(skills.otherSkill);
}

class KitVersusTest : public MatchTest, public ::testing::WithParamInterface<Versus> {
protected:
    void RaiseHealth() {
        for (CharacterPrivateData& stats : hub->dataCharacter.listDataPrivate) stats.maxHp *= kHealthFactor;
        for (CharacterPrivateData& stats : hub->dataCharacter.listDataCustom) stats.maxHp *= kHealthFactor;
    }
    // A fighter the roster shows as coming soon is in no player's collection: the test's profile
    // is given its record, to be owned as any other.
    void AddComingSoonRecord(int id) {
        if (hub->GetDataCollectElementById(id) != nullptr) return;
        for (const ElementDataCharacter& entry : hub->listCharacterCommingSoon) {
            if (static_cast<int>(entry.name) == id) hub->listElementDataCharacter.push_back(entry);
        }
    }
};

TEST_P(KitVersusTest, ThePlayersShotUltimateAndOtherSkillEachLandInAWholeFight) {
    const Versus versus = GetParam();
    const KitEntry* kit = KitRegistry::Find(versus.id);
    const KitEntry* other = KitRegistry::Find(versus.opponent);
    ASSERT_NE(kit, nullptr);
    ASSERT_NE(other, nullptr);
    ASSERT_NE(kit->definition, other->definition) << "the opponent carries another kit";
    AddComingSoonRecord(versus.id);
    Own(versus.id);
    Own(versus.opponent);
    hub->idPlayerChoose = versus.id;
    hub->idNpcChoose = versus.opponent;
    // As the loader does before the fight scene: the shared effects and both fighters'.
    ASSERT_NE(hub->effectPool, nullptr);
    ProjectileTemplates::RegisterAll();
    hub->effectPool->CreateEffectForAll();
    hub->effectPool->CreatePoolingWithId(versus.id);
    hub->effectPool->CreatePoolingWithId(versus.opponent);
    harness.Step(30);
    // A form's pick fights in its normal form, with that form's stats.
    const int fighterId = static_cast<int>(hub->GetDataCollectElementById(versus.id)->normalFormName);
    const float health = hub->dataCharacter.GetPrivateData(fighterId)->maxHp;
    RaiseHealth();
    StartMatch(FightMode::VersusMode);
    Npc()->isTutorialFreezee = false;  // the computer fights as in any match
    ASSERT_TRUE(StepToFight());
    ASSERT_EQ(static_cast<int>(Player()->CharacterID), fighterId);
    ASSERT_EQ(KitRegistry::Find(fighterId)->definition, kit->definition);
    ASSERT_GE(Player()->maxHealth, health * kHealthFactor);

    PlayReport report;
    Autopilot pilot(kPilotSeed);
    pilot.Install();
    pilot.SetEnabled(true);
    // The round's time, and as long again for the frames in which a skill's cinematic
    // holds the game's time still.
    const int frames = static_cast<int>(GameManager::kRoundSeconds * 2 * 60);
    for (int frame = 0; frame < frames && report.fightsDecided() == 0; ++frame) {
        harness.Step();
        report.Observe(engine::SceneManager::GetActiveSceneName(), FightProbe::Read());
    }
    ASSERT_EQ(report.fights().size(), 1u);
    const PlayReport::Fight& fight = report.fights().front();
    std::cout << "kit " << versus.kit << " (id " << versus.id << ") against id " << versus.opponent << ": "
              << fight.outcome << " after " << fight.frames << " frames\n  player: " << Text(fight.player.skills)
              << "\n  computer: " << Text(fight.npc.skills) << "\n";
    ASSERT_FALSE(fight.outcome.empty()) << "the fight came to its end";
    EXPECT_GE(fight.player.skills.shot.landed, 1) << Text(fight.player.skills);
    EXPECT_GE(fight.player.skills.ultimate.landed, 1) << Text(fight.player.skills);
    EXPECT_GE(fight.player.skills.otherSkill.landed, 1) << Text(fight.player.skills);
}

std::string KitAndId(const ::testing::TestParamInfo<Versus>& info) {
    return "Kit" + std::to_string(info.param.kit) + "Id" + std::to_string(info.param.id);
}

// Each kit against a computer opponent of another kit, picked by an id that carries it (roster
// 42 on kit 41).
INSTANTIATE_TEST_SUITE_P(
    Kits, KitVersusTest,
    ::testing::Values(Versus{6, 7, 9}, Versus{8, 9, 10}, Versus{9, 10, 14}, Versus{10, 12, 16}, Versus{11, 14, 18},
                      Versus{12, 16, 20}, Versus{13, 18, 22}, Versus{14, 20, 24}, Versus{15, 22, 26},
                      Versus{16, 24, 27}, Versus{17, 26, 29}, Versus{18, 27, 31}, Versus{20, 29, 34},
                      Versus{22, 31, 36}, Versus{24, 34, 2}, Versus{25, 36, 7}, Versus{26, 37, 31}, Versus{27, 38, 29},
                      Versus{28, 39, 18}, Versus{29, 40, 22}, Versus{30, 41, 14}, Versus{31, 42, 7}, Versus{32, 43, 12},
                      Versus{33, 45, 9}, Versus{34, 47, 16}, Versus{35, 49, 20}, Versus{36, 50, 27}, Versus{37, 51, 9},
                      Versus{38, 52, 14}, Versus{39, 53, 18}, Versus{40, 54, 22}, Versus{41, 55, 27},
                      Versus{41, 56, 31}, Versus{43, 58, 14}, Versus{44, 60, 22}, Versus{45, 62, 29},
                      Versus{46, 64, 34}, Versus{47, 65, 9}, Versus{48, 66, 14}, Versus{49, 68, 18}, Versus{50, 69, 22},
                      Versus{58, 84, 14}, Versus{59, 86, 18}, Versus{60, 88, 22}, Versus{61, 90, 27},
                      Versus{62, 92, 31}, Versus{51, 70, 27}),
    KitAndId);

INSTANTIATE_TEST_SUITE_P(Kits52To57, KitVersusTest,
                         ::testing::Values(Versus{52, 72, 9}, Versus{53, 74, 14}, Versus{54, 76, 18},
                                           Versus{55, 78, 22}, Versus{56, 80, 27}, Versus{57, 82, 31}),
                         KitAndId);

std::string CustomClassAndId(const ::testing::TestParamInfo<Versus>& info) {
    return "CustomClass" + std::to_string(info.param.kit) + "Id" + std::to_string(info.param.id);
}

// The custom classes Warriors (0), Pivate (2) and SuperHero (3), each picked by its form id as the
// player's custom hero is; the kit's number is the class's.
INSTANTIATE_TEST_SUITE_P(CustomPivateSuperHeroWarriors, KitVersusTest,
                         ::testing::Values(Versus{0, 190, 9}, Versus{2, 194, 14}, Versus{3, 196, 18}),
                         CustomClassAndId);

// The custom hero classes Ninja (class 1) and God (class 4), picked by their form ids.
INSTANTIATE_TEST_SUITE_P(CustomNinjaGod, KitVersusTest, ::testing::Values(Versus{1, 192, 14}, Versus{4, 198, 18}),
                         KitAndId);

}  // namespace
