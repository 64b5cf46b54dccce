// Fighters with real kits in a fight: a skill asked for by its button charges, releases and
// lands through its clip events, its teleport and its hit box, as in a match.
#include <gtest/gtest.h>

#include "roster/01_25/Pemmo10.h"
#include "tests/fight/fighter/FighterFixture.h"

namespace {

class KitFightTest : public FighterTest {
protected:
    // Asks for the skill with full energy and steps until the player is back to idle.
    void UseSkill(const char* button) {
        player->currentMana = player->maxPower;
        Tap(button);
        harness.Step();
        ASSERT_TRUE(StepToState(player, "Idle", 300)) << button;
    }
};

TEST_F(KitFightTest, PemmosOtherSkillTeleportsAndLandsEveryHitOnceItsBoxMetTheOpponent) {
    auto* pemmo = dynamic_cast<Player10Pemmo*>(player);
    ASSERT_NE(pemmo, nullptr);
    const float before = npc->currentHealth;
    const float hit = pemmo->CaculatorDmgSkill(7) / 11;
    UseSkill("AnotherSkill");
    EXPECT_TRUE(pemmo->isInRangeSkill3);
    EXPECT_FALSE(pemmo->objBoxSkil3->activeSelf());
    // Three hits and a push, each effect from the pool.
    EXPECT_NEAR(npc->currentHealth, before - 4 * hit, 0.01f);
    EXPECT_EQ(pooled["Pemmo10_Skill3Effect1"], 3);
    EXPECT_EQ(pooled["Pemmo10_Skill3Effect2"], 1);
    EXPECT_EQ(pooled["BlinkEffect"], 2);
    EXPECT_EQ(player->skillTally.Of(SkillKind::OtherSkill).fired, 1);
    EXPECT_EQ(player->skillTally.Of(SkillKind::OtherSkill).landed, 1);
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace
