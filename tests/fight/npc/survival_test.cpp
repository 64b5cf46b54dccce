/*
 * Plays the change of opponents in a survival run without a screen. The fixture starts each run at
 * round 0; two of the tests then fell the opponent with one huge hit and step the engine until
 * another fighter stands in its place. The hub's round counter and elite list decide who comes
 * next, and the manager's objNPC shows when the swap has happened, so the tests reach the new
 * fighter through it.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "flow/loading/ManagerFightMode.h"
#include "modes/survival/SurvivalFightBuilder.h"
#include "modes/survival/WinLoseSurvivalController.h"
#include "tests/fight/npc/NpcFixture.h"

namespace {

// A survival run at its first round against fighter 6; the elite round after it draws
// fighter 9.
class SurvivalTest : public NpcTest {
protected:
    static constexpr int kNextOpponent = 9;
    WinLoseSurvivalController* result = nullptr;

    Mode FightMode() const override { return Mode::Survival; }

    void SetUp() override {
        NpcTest::SetUp();
        // A list of one entry leaves the draw no choice, so the tests can name the next opponent
        // whatever the random stream gives.
        hub->survivalData.listRdElite = {kNextOpponent};
        // The survival screen wakes as it does in a survival match.
        auto* holder = engine::GameObject::Create("Match")->AddComponent<ManagerFightMode>();
        ObjectPooling::ManagerFightMode = holder;
        holder->fightMode = ::FightMode::Survival;
        // The result screen has to be built before its controller is read from GameManager. If the
        // controller is still null, the fatal assert keeps the test body from running at all.
        SurvivalFightBuilder::BuildResult(nullptr);
        result = GameManager::WinLoseSurvival.get();
        ASSERT_NE(result, nullptr);
        harness.Step();
    }

    const SurvivalData& Rounds() const { return hub->survivalData; }
};

TEST_F(SurvivalTest, TheOpponentTakesTheRoundsStatsAndDifficulty) {
    EXPECT_FLOAT_EQ(npc->privateData.atk, Rounds().GetATK(0));
    EXPECT_FLOAT_EQ(npc->privateData.maxHp, Rounds().GetHP(0));
    EXPECT_FLOAT_EQ(npc->privateData.maxPower, Rounds().GetMP(0));
    EXPECT_FLOAT_EQ(npc->privateData.crit, Rounds().GetCrit(0));
    EXPECT_FLOAT_EQ(npc->maxHealth, Rounds().GetHP(0));
    EXPECT_FLOAT_EQ(npc->currentHealth, npc->maxHealth);
    EXPECT_TRUE(npc->isTransformMode);
    EXPECT_FLOAT_EQ(npc->inCreasedmgAtk, 1);
    const ParamForModeNpc* normal = hub->dataCharacter.GetParamModeNpc(ModeNpc::Normal);
    ASSERT_NE(normal, nullptr);
    EXPECT_EQ(Tuning().maxTimeThinking, normal->maxTimeThinking) << "round 0 is a creep round: Normal";
}

TEST_F(SurvivalTest, AFallenOpponentHandsOverToTheNextRoundsOpponent) {
    // Held as a Ref because the object is destroyed during the test, and the Ref then tests false,
    // which is how its removal is checked further down.
    const engine::Ref<NPCController> fallen = npc;
    npc->GetHit(1e6f, false, false, 0, true);
    ASSERT_TRUE(harness.StepUntil([this] { return hub->UserEmpty.roundSurvival == 1; }, 900));
    // The round counter already reads 1 here, yet the rewards are those of index 0, the round just
    // won.
    EXPECT_EQ(manager->goldCollected, static_cast<int>(Rounds().GetTotalRewardGold(0)));
    EXPECT_EQ(manager->gemCollected, static_cast<int>(Rounds().GetTotalRewardGem(0)));
    EXPECT_TRUE(player->isFreezeeControll);
    EXPECT_EQ(hub->idNpcChoose, kNextOpponent);

    // The next fighter's id is chosen before its object exists, so the test waits again, for at
    // most 120 frames, until the manager points at a different object.
    ASSERT_TRUE(harness.StepUntil([&] { return manager->objNPC.get() != fallen->gameObject; }, 120));
    engine::GameObject* next = manager->objNPC.get();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->name, "Npc" + std::to_string(kNextOpponent));
    auto* created = next->GetComponent<NPCController>();
    // During the hand-over the new opponent takes no damage and the player stays frozen; both
    // holds must be lifted again after the wait below.
    EXPECT_TRUE(created->canNotTakeDmg);
    EXPECT_FLOAT_EQ(created->privateData.maxHp, Rounds().GetHP(1));
    EXPECT_EQ(created->transform->position(), fallen->transform->position());
    EXPECT_EQ(player->targetBase.get(), created);
    EXPECT_TRUE(bounds->useNumericBoundaries);

    harness.StepSeconds(1.05);
    EXPECT_FALSE(fallen) << "the fallen opponent goes once the next one is ready";
    EXPECT_FALSE(player->isFreezeeControll);
    EXPECT_FALSE(created->canNotTakeDmg);
    EXPECT_FALSE(manager->objLockController->activeSelf());
    EXPECT_EQ(result->cgPickSkill->alpha, 1) << "the buff offer opens";
    EXPECT_EQ(engine::Time::timeScale(), 0) << "and holds the game's clock";
    // Winning a round does not end the match, so neither the win nor the lose count may move.
    EXPECT_EQ(manager->gameWinCalls + manager->gameLoseCalls, 0);
}

TEST_F(SurvivalTest, AnOpponentWhoseTemplateCannotBeMadeIsReplacedByAFallback) {
    enginetest::LogCapture log;
    hub->survivalData.listRdElite = {9999};
    const engine::Ref<NPCController> fallen = npc;
    npc->GetHit(1e6f, false, false, 0, true);
    // Both halves are needed: an empty objNPC also differs from the fallen fighter, and the next
    // line reads through it.
    ASSERT_TRUE(harness.StepUntil([&] { return manager->objNPC && manager->objNPC.get() != fallen->gameObject; }, 900));
    EXPECT_EQ(manager->objNPC->name, "Npc6");
    EXPECT_TRUE(log.Contains("\"Npc/9999\" did not load"));
}

}  // namespace
