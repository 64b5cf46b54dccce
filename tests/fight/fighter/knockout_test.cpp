#include "tests/fight/fighter/FighterFixture.h"

namespace {

float Zoom(engine::CinematicCamera* cinematic) {
    float zoom = 0;
    cinematic->Evaluate({0, 0}, zoom);
    return zoom;
}

}  // namespace

TEST_F(FighterTest, ComputerKnockOutRunsFromFallToGameWin) {
    harness.StepSeconds(0.31);
    npc->GetHit(1e6f, false, false, 0, true);
    EXPECT_TRUE(npc->isDead);
    EXPECT_TRUE(player->isWinGame);
    EXPECT_TRUE(player->isFreezeeControll);
    EXPECT_TRUE(player->canNotTakeDmg);
    EXPECT_EQ(manager->koEffectCalls, 1);
    harness.Step();
    EXPECT_FALSE(npc->capsultCollider->isTrigger);
    EXPECT_EQ(npc->capsultCollider->size, engine::Vector2(0.3f, 1.0f));
    EXPECT_EQ(npc->capsultCollider->offset, engine::Vector2(0, -1.5f));
    EXPECT_EQ(npc->rb->bodyType, engine::RigidbodyType2D::Dynamic);
    EXPECT_TRUE(npc->skeletonGhost->ghostingEnabled);
    ASSERT_TRUE(harness.StepUntil([this] { return Int(npc, "Dead") == 2; }, 120));
    const float landedReal = engine::Time::unscaledTime();
    EXPECT_EQ(pooled["DeadFX"], 1);
    EXPECT_TRUE(manager->objLockController->activeSelf());
    EXPECT_FALSE(npc->skeletonGhost->ghostingEnabled);
    EXPECT_TRUE(cinematic->isPlaying());
    ASSERT_TRUE(StepToState(npc, "Dead", 5));
    EXPECT_GT(engine::Time::timeScale(), 0.2f);
    EXPECT_LT(engine::Time::timeScale(), 0.25f);
    // Frame by frame: the slow motion grows back to exactly 1, the winner shot starts 1 s of
    // real time after the landing and the result follows 2 s of game time after the shot.
    float previousScale = engine::Time::timeScale();
    float cameraReal = -1, cameraGame = -1, resultGame = -1;
    bool scaleReachedOne = false;
    for (int frame = 0; frame < 600 && resultGame < 0; ++frame) {
        harness.Step();
        const float scale = engine::Time::timeScale();
        if (!scaleReachedOne) {
            ASSERT_TRUE(scale >= previousScale || scale == 1.0f) << frame;
            ASSERT_TRUE(scale <= 1.0f + 1.0f / 60) << frame;
            scaleReachedOne = scale == 1.0f;
        }
        previousScale = scale;
        if (cameraReal < 0 && npc->rb->constraints == engine::RigidbodyConstraints2D::FreezePositionX) {
            cameraReal = engine::Time::unscaledTime();
            cameraGame = engine::Time::time();
        }
        if (manager->gameWinCalls > 0) resultGame = engine::Time::time();
    }
    EXPECT_TRUE(scaleReachedOne);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_NEAR(cameraReal - landedReal, 1.0f, 0.02f);
    EXPECT_NEAR(resultGame - cameraGame, 2.0f, 0.03f);
    EXPECT_TRUE(StepToState(player, "Win", 5));
    EXPECT_EQ(Int(player, "Win"), 2);
    EXPECT_NEAR(Zoom(cinematic), 1.2f, 1e-3);
    EXPECT_EQ(manager->gameWinCalls, 1);
    EXPECT_EQ(manager->gameLoseCalls, 0);
}

TEST_F(FighterTest, PlayerKnockOutInSurvivalZoomsTwoOnTheWinnerAndLoses) {
    mode = FightServices::Mode::Survival;
    player->GetHit(1e6f, false, false, 0, true);
    EXPECT_TRUE(npc->isWinGame);
    ASSERT_TRUE(StepToState(player, "Dead", 120));
    const float deadAt = engine::Time::time();
    ASSERT_TRUE(harness.StepUntil(
        [this] { return player->rb->constraints == engine::RigidbodyConstraints2D::FreezePositionX; }, 900));
    // The player's dead state waits its own second of game time before the winner shot.
    EXPECT_GE(engine::Time::time() - deadAt, 1.0f);
    harness.StepSeconds(1.2);
    EXPECT_NEAR(Zoom(cinematic), 2.0f, 1e-3);
    harness.StepSeconds(1.0);
    EXPECT_EQ(manager->gameLoseCalls, 1);
    EXPECT_EQ(manager->gameWinCalls, 0);
}

TEST_F(FighterTest, ComputerKnockOutInSurvivalHandsOverWithoutAResult) {
    harness.StepSeconds(0.31);
    mode = FightServices::Mode::Survival;
    npc->GetHit(1e6f, false, false, 0, true);
    EXPECT_EQ(manager->koEffectCalls, 0);
    EXPECT_FALSE(player->isFreezeeControll);
    // The fallen opponent lies down, then the next one takes its place.
    const engine::Ref<NPCController> fallen = npc;
    ASSERT_TRUE(harness.StepUntil([&] { return fallen && Int(npc, "Dead") == 2; }, 300));
    EXPECT_EQ(npc->rb->constraints, engine::RigidbodyConstraints2D::None);
    harness.StepSeconds(5);
    EXPECT_EQ(manager->gameWinCalls, 0);
}

TEST_F(FighterTest, ReviveStandsThePlayerUpAndReleasesTheOpponent) {
    player->GetHit(1e6f, false, false, 0, true);
    ASSERT_TRUE(harness.StepUntil([this] { return manager->gameLoseCalls == 1; }, 900));
    player->RegenPercentHp(0.5f);
    EXPECT_FALSE(player->isDead);
    EXPECT_FLOAT_EQ(player->currentHealth, player->privateData.maxHp * 0.5f);
    EXPECT_EQ(Int(player, "Dead"), 0);
    EXPECT_EQ(player->rb->bodyType, engine::RigidbodyType2D::Kinematic);
    EXPECT_EQ(player->rb->constraints, engine::RigidbodyConstraints2D::None);
    EXPECT_EQ(player->capsultCollider->size, engine::Vector2(0.3f, 1.7f));
    EXPECT_FALSE(npc->isWinGame);
    EXPECT_FALSE(npc->canNotTakeDmg);
    EXPECT_EQ(Int(npc, "Win"), 0);
    EXPECT_FALSE(manager->objLockController->activeSelf());
    EXPECT_TRUE(bounds->useNumericBoundaries);
}
