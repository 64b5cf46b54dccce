/*
 * Checks that camera shakes asked for by name exist in the fight scene. One test scans the fight
 * sources for preset names and plays each on the scene's CameraShake, watching the log for a
 * missing preset. The other plays a survival round to its end and checks that the next opponent
 * arrives as an elite, with a shake and without load or stats complaints.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "engine/fx/CameraShake.h"
#include "fight/CreepNPC.h"
#include "fight/FighterTemplates.h"
#include "roster/elites/Elite.h"
#include "tests/flow/match/MatchFixture.h"

namespace {

// Every camera shake preset the fight code names in a string: "ShakeHit", "SkillShakeLock"...
std::set<std::string> ShakeNamesInFightCode() {
    // The opening quote must stand directly before Skill or Shake, so "SkillShakeLock" matches and
    // "CameraShake" does not. Group 1 is the name without its quotes.
    const std::regex preset("\"((?:Skill)?Shake[A-Za-z]*)\"");
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(GAME_SOURCE_DIR) + "/fight")) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".cpp" && extension != ".h") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string code = text.str();
        // The default-constructed iterator marks the end of the matches. The iterators point into
        // code, so that string has to outlive the loop.
        for (std::sregex_iterator it(code.begin(), code.end(), preset), end; it != end; ++it) {
            names.insert((*it)[1].str());
        }
    }
    return names;
}

class FightShakesTest : public MatchTest {
protected:
    engine::CameraShake* Shake() const { return engine::FindObjectOfType<engine::CameraShake>(); }
};

TEST_F(FightShakesTest, EveryPresetTheFightCodeNamesIsRegisteredInTheFightScene) {
    const std::set<std::string> names = ShakeNamesInFightCode();
    // Without this check an empty scan would let the loop below pass with nothing tested.
    ASSERT_TRUE(names.count("ShakeHit") && names.count("SkillShakePush")) << "the search finds the fight's shakes";
    StartMatch(FightMode::VersusMode);
    engine::CameraShake* shake = Shake();
    ASSERT_NE(shake, nullptr);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        enginetest::LogCapture log;
        shake->Shake(name);
        EXPECT_TRUE(shake->isShaking());
        EXPECT_FALSE(log.Contains("no preset")) << log.All();
        // Stopped before the next name, so that isShaking speaks for one preset at a time.
        shake->StopAllShakes();
    }
}

// Round 0 against a creep of the real survival data; the round after it is an elite round.
TEST_F(FightShakesTest, ASurvivalHandOverBringsTheNextCampaignEnemyAndShakesTheCamera) {
    hub->UserEmpty.roundSurvival = 0;
    hub->idNpcChoose = hub->survivalData.GetIdCharacterWithRound(0);
    ASSERT_GE(hub->idNpcChoose, FighterTemplates::kFirstCampaignId);
    StartMatch(FightMode::Survival);
    ASSERT_NE(dynamic_cast<CreepNPC*>(Npc()), nullptr);
    ASSERT_TRUE(StepToFight());
    harness.StepSeconds(0.35);  // the opponent's start wait
    // Kept only to compare addresses and never dereferenced, since the object may be gone by the
    // time the next opponent stands there.
    engine::GameObject* fallen = manager->objNPC.get();
    enginetest::LogCapture log;
    Npc()->GetHit(1e6f, false, false, 0, true);
    ASSERT_TRUE(Npc()->isDead);
    engine::CameraShake* shake = Shake();
    // Waits up to 900 steps, 15 seconds, for an opponent that is neither null nor the fallen one,
    // so a gap between the two does not end the wait early.
    ASSERT_TRUE(harness.StepUntil([&] { return manager->objNPC && manager->objNPC.get() != fallen; }, 900));

    EXPECT_EQ(hub->UserEmpty.roundSurvival, 1);
    EXPECT_GE(hub->idNpcChoose, FighterTemplates::kFirstCampaignId) << "round 1 is an elite round";
    NPCController* next = Npc();
    ASSERT_NE(dynamic_cast<Elite*>(next), nullptr) << "an elite round brings an elite with its kit";
    EXPECT_EQ(static_cast<int>(next->CharacterID), hub->idNpcChoose);
    EXPECT_TRUE(shake->isShaking()) << "the new opponent arrives with a shake";
    EXPECT_FALSE(log.Contains("no preset")) << log.All();
    EXPECT_FALSE(log.Contains("did not load")) << log.All();
    EXPECT_FALSE(log.Contains("no stats record")) << "a campaign enemy takes its story stats: " << log.All();
}

}  // namespace
