/*
 * Runs the autopilot in real fights, driven frame by frame through the fighter fixture's harness.
 * The first test plays whole fights and compares their reports, to show that a seed fixes the
 * outcome. The other two use the fixture directly to check the virtual input for charging and the
 * guarding style.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/play/Autopilot.h"
#include "app/play/FightProbe.h"
#include "app/play/PlayReport.h"
#include "engine/core/SceneManager.h"
#include "tests/fight/fighter/FighterFixture.h"

namespace {

struct PlayedFight {
    std::string report;
    bool npcDown = false;
    float npcHealthLost = 0;
};

// The real fighters of the fight tests, the player's side played by the autopilot alone
// against an opponent that holds still, until the opponent falls.
class AutopilotFight : public FighterTest {
public:
    // Test bodies are pure virtual in GoogleTest, so an empty one is needed to create this fixture
    // as a plain object.
    void TestBody() override {}

    PlayedFight Play(uint32_t seed) {
        // GoogleTest does not run this object, so SetUp and TearDown are called by hand and must
        // stay paired.
        SetUp();
        npc->maxHealth = npc->currentHealth = 600;
        PlayReport report;
        Autopilot pilot(seed);
        pilot.Install();
        pilot.SetEnabled(true);
        // Stops after 3600 frames, so an autopilot that never wins fails the npcDown check instead
        // of hanging the test.
        for (int frame = 0; frame < 60 * 60 && !npc->isDead; ++frame) {
            harness.Step();
            report.Observe(engine::SceneManager::GetActiveSceneName(), FightProbe::Read());
        }
        // Copied out before TearDown, while the fixture's fighters are still there. An opponent
        // left at 0 health gives a loss of 600.
        PlayedFight played{report.ToJson().dump(), npc->isDead, 600 - npc->currentHealth};
        TearDown();
        return played;
    }
};

// A new fixture per fight, so two fights share no state from it and their reports can be compared.
PlayedFight PlayFight(uint32_t seed) {
    AutopilotFight fight;
    return fight.Play(seed);
}

TEST(AutopilotFightTest, TheAutopilotBeatsAStillOpponentTheSameWayForTheSameSeed) {
    const PlayedFight first = PlayFight(21);
    ASSERT_TRUE(first.npcDown) << first.report;
    const auto json = nlohmann::ordered_json::parse(first.report);
    ASSERT_EQ(json["fights"].size(), 1u) << first.report;
    const auto& fight = json["fights"][0];
    EXPECT_EQ(fight["outcome"], "knock-out");
    EXPECT_EQ(fight["winner"], "player");
    EXPECT_GT(fight["player"]["hits"].get<int>(), 1);
    // Checks the report's damage total against the health the opponent really lost.
    EXPECT_NEAR(fight["player"]["damage"].get<double>(), first.npcHealthLost, 0.01);
    EXPECT_EQ(fight["npc"]["hits"], 0);

    // The whole report text must match for the same seed, and must differ for another one; without
    // the second check a pilot that ignored its seed would pass.
    EXPECT_EQ(PlayFight(21).report, first.report);
    EXPECT_NE(PlayFight(22).report, first.report);
}

using AutopilotControlsTest = FighterTest;

TEST_F(AutopilotControlsTest, ChargesThroughTheVirtualInputAndLetsGoWhenTurnedOff) {
    // An empty mana bar gives the autopilot a reason to charge.
    player->currentMana = 0;
    npc->transform->SetPosition({General().rightBound, Floor(), 0});
    Autopilot pilot(5);
    pilot.Install();
    pilot.SetEnabled(true);
    ASSERT_TRUE(harness.StepUntil([] { return engine::VirtualInput::GetButton("PowerUp"); }, 600));
    // The button is pressed during the last step; one more frame lets the player act on it. The
    // release below is checked in the same two stages.
    harness.Step();
    EXPECT_TRUE(player->isPowerUp);

    pilot.SetEnabled(false);
    harness.Step();
    EXPECT_FALSE(engine::VirtualInput::GetButton("PowerUp"));
    EXPECT_FLOAT_EQ(engine::VirtualInput::Horizontal(), 0);
    harness.Step();
    EXPECT_FALSE(player->isPowerUp) << "letting go of the button ends the charge";
}

TEST_F(AutopilotControlsTest, TheGuardingStyleHoldsAGuardThatAFightingOpponentNeverBreaks) {
    npc->isTutorialFreezee = false;  // the opponent fights
    npc->transform->SetPosition({-1, Floor(), 0});
    Autopilot pilot(5);
    pilot.Install();
    pilot.SetStyle(Autopilot::Style::Guard);
    pilot.SetEnabled(true);
    harness.Step(10);
    ASSERT_TRUE(player->isDefending);
    const float start = player->currentHealth;
    int hitsTaken = 0;
    float health = start;
    // Stops at the first failure, so a broken guard is reported once and not for each of the 1800
    // frames.
    for (int frame = 0; frame < 60 * 30 && !HasFailure(); ++frame) {
        harness.Step();
        EXPECT_TRUE(player->isDefending) << "frame " << frame;
        // Counts frames in which health fell, so two hits landing in one frame count as one.
        if (player->currentHealth < health) ++hitsTaken;
        health = player->currentHealth;
    }
    EXPECT_GT(hitsTaken, 10) << "the opponent kept attacking";
    // Bounds the total loss, not a single hit: a start of 1000 must lose less than 50 over the
    // whole run.
    EXPECT_LT(start - player->currentHealth, start / 20) << "every hit cut to a twentieth";
}

}  // namespace
