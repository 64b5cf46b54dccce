#include "tests/fight/fighter/FighterFixture.h"

namespace {

float Zoom(engine::CinematicCamera* cinematic) {
    // Evaluate hands the zoom back through this variable; starting at 0 keeps an unwritten value
    // from matching the 1.2 or 2.0 the tests expect.
    float zoom = 0;
    cinematic->Evaluate({0, 0}, zoom);
    return zoom;
}

}  // namespace

TEST_F(FighterTest, ComputerKnockOutRunsFromFallToGameWin) {
    // The computer ignores damage for its first 0.3 s, so an earlier hit would not knock it out.
    harness.StepSeconds(0.31);
    npc->GetHit(1e6f, false, false, 0, true);
    // No step runs between the hit and these checks, so the flags on both fighters have to be set
    // inside GetHit itself.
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
    // The landing is timed on the unscaled clock because slow motion stretches game time: at a
    // scale of 0.2, one real second is just 0.2 s of game time.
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
    // The value -1 means not seen yet. If an event never comes, its time stays -1 and the interval
    // checks after the loop fail.
    float cameraReal = -1, cameraGame = -1, resultGame = -1;
    bool scaleReachedOne = false;
    for (int frame = 0; frame < 600 && resultGame < 0; ++frame) {
        harness.Step();
        const float scale = engine::Time::timeScale();
        if (!scaleReachedOne) {
            // The scale may climb past 1 by at most a sixtieth before it is set to 1, so the one
            // drop allowed is a drop to exactly 1. For example 0.995, 1.005, 1.0 passes, while 0.9
            // followed by 0.8 fails.
            ASSERT_TRUE(scale >= previousScale || scale == 1.0f) << frame;
            ASSERT_TRUE(scale <= 1.0f + 1.0f / 60) << frame;
            scaleReachedOne = scale == 1.0f;
        }
        previousScale = scale;
        // The loser's body being frozen along X marks the start of the winner shot. Both clocks
        // are read in that same frame, because the wait before it is measured in real time and the
        // wait after it in game time.
        if (cameraReal < 0 && npc->rb->constraints == engine::RigidbodyConstraints2D::FreezePositionX) {
            cameraReal = engine::Time::unscaledTime();
            cameraGame = engine::Time::time();
        }
        if (manager->gameWinCalls > 0) resultGame = engine::Time::time();
    }
    EXPECT_TRUE(scaleReachedOne);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // Events are noticed once per step, so the tolerances leave room for that delay.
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
    // The player can be hurt from the start, so no wait comes first. The mode was changed after
    // the fighters were set up, which means the knock-out has to read it when it happens.
    player->GetHit(1e6f, false, false, 0, true);
    EXPECT_TRUE(npc->isWinGame);
    ASSERT_TRUE(StepToState(player, "Dead", 120));
    const float deadAt = engine::Time::time();
    ASSERT_TRUE(harness.StepUntil(
        [this] { return player->rb->constraints == engine::RigidbodyConstraints2D::FreezePositionX; }, 900));
    // The player's dead state waits its own second of game time before the winner shot.
    EXPECT_GE(engine::Time::time() - deadAt, 1.0f);
    // The zoom is read 1.2 s after the shot began and the result 1 s later, so 2.2 s have passed
    // by the time the loss must have been counted exactly once.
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
    // The order inside the condition matters: the reference is tested first, and once it is false
    // the read through npc is skipped.
    ASSERT_TRUE(harness.StepUntil([&] { return fallen && Int(npc, "Dead") == 2; }, 300));
    EXPECT_EQ(npc->rb->constraints, engine::RigidbodyConstraints2D::None);
    // Five seconds outlast the 1 s and 2 s waits that lead to a result in the other modes, so a
    // win reported late would still be caught.
    harness.StepSeconds(5);
    EXPECT_EQ(manager->gameWinCalls, 0);
}

TEST_F(FighterTest, ReviveStandsThePlayerUpAbleToActAndReleasesTheOpponent) {
    // Knocked out while charging its ultimate, which leaves an action running.
    player->currentMana = player->maxPower;
    Tap("Ultimate");
    ASSERT_TRUE(StepToState(player, "InitUltimate", 5));
    player->GetHit(1e6f, false, false, 0, true);
    // Waiting for the reported loss lets the whole sequence finish, so the revival has the
    // winner's flags, the fallen body and the lock object to undo.
    ASSERT_TRUE(harness.StepUntil([this] { return manager->gameLoseCalls == 1; }, 900));
    // Everything checked up to the next step has to be restored within this call. With a maximum
    // of 3268 the player comes back with 1634 health.
    player->RegenPercentHp(0.5f);
    EXPECT_FALSE(player->isDead);
    EXPECT_FLOAT_EQ(player->currentHealth, player->privateData.maxHp * 0.5f);
    EXPECT_EQ(Int(player, "Dead"), 0);
    EXPECT_EQ(player->rb->bodyType, engine::RigidbodyType2D::Kinematic);
    EXPECT_EQ(player->rb->constraints, engine::RigidbodyConstraints2D::None);
    EXPECT_EQ(player->capsultCollider->size, engine::Vector2(0.3f, 1.7f));
    EXPECT_TRUE(player->capsultCollider->isTrigger);
    EXPECT_FALSE(npc->isWinGame);
    EXPECT_FALSE(npc->canNotTakeDmg);
    EXPECT_FALSE(npc->isFreezeeControll);
    EXPECT_EQ(Int(npc, "Win"), 0);
    EXPECT_FALSE(manager->objLockController->activeSelf());
    // Charging an ultimate switches the numeric boundaries off, and the knock-out cut that charge
    // short, so the revival has to leave them on.
    EXPECT_TRUE(bounds->useNumericBoundaries);

    ASSERT_TRUE(StepToState(player, "Idle", 5));
    // A shot is paid for and starts.
    player->currentMana = 100;
    Tap("Shoot");
    harness.Step();
    EXPECT_FLOAT_EQ(player->currentMana, 100 - General().consumerMpShoot);
    // Finding the text at position 0 is a prefix test, so any state whose name begins with Shoot
    // counts, such as Shoot2.
    ASSERT_TRUE(harness.StepUntil(
        [this] { return player->animator->GetCurrentAnimatorStateInfo().name.rfind("Shoot", 0) == 0; }, 5));
    ASSERT_TRUE(StepToState(player, "Idle", 60));
    EXPECT_FALSE(player->isUsingSkill);
    // The joystick moves it.
    const float x = player->transform->position().x;
    engine::VirtualInput::SetJoystick(-1, 0);
    harness.StepSeconds(0.3);
    engine::VirtualInput::SetJoystick(0, 0);
    EXPECT_LT(player->transform->position().x, x - 0.5f);
    // And a hit takes it through its hit state again.
    player->GetHit(10, false, false, 0.2f, false);
    ASSERT_TRUE(StepToState(player, "Hit", 5));
    EXPECT_TRUE(StepToState(player, "Idle", 60));
}

namespace {

// Describes one action to interrupt: how to start it, and the animator state that proves it is
// under way before the knock-out lands.
struct CutAction {
    const char* action;
    const char* button;  // tapped, or held for the guard
    bool held;
    const char* state;
};

// GoogleTest finds this overload through the namespace of CutAction, so the two must stay
// together; failures then print the action's name instead of raw bytes.
void PrintTo(const CutAction& c, std::ostream* os) { *os << c.action; }

}  // namespace

class WinnerFreezeTest : public FighterTest, public ::testing::WithParamInterface<CutAction> {};

TEST_P(WinnerFreezeTest, TheWinnerStaysFrozenWhateverActionTheKnockOutCutShort) {
    const CutAction& c = GetParam();
    harness.StepSeconds(0.31);
    // A full bar pays for whichever action the case starts.
    player->currentMana = player->maxPower;
    if (c.held) {
        engine::VirtualInput::Press(c.button);
    } else {
        Tap(c.button);
    }
    ASSERT_TRUE(StepToState(player, c.state, 200));
    npc->GetHit(1e6f, false, false, 0, true);
    ASSERT_TRUE(StepToState(player, "Win", 5));
    // The guard is let go after the win state has begun, so its release is handled while the
    // winner is frozen and must not free it.
    engine::VirtualInput::Release(c.button);
    // A dash's own move runs out first.
    harness.StepSeconds(0.3);
    EXPECT_TRUE(player->isFreezeeControll);
    EXPECT_TRUE(player->canNotTakeDmg);
    // The position is taken after any leftover motion, then joystick and dash are tried together;
    // the comparison is exact, so the slightest drift fails.
    const engine::Vector3 at = player->transform->position();
    engine::VirtualInput::SetJoystick(1, 0.5f);
    Tap("Dash");
    harness.StepSeconds(0.5);
    engine::VirtualInput::SetJoystick(0, 0);
    EXPECT_EQ(player->transform->position(), at);
    EXPECT_EQ(player->animator->GetCurrentAnimatorStateInfo().name, "Win");
}

INSTANTIATE_TEST_SUITE_P(ActionsCutByTheKnockOut, WinnerFreezeTest,
                         ::testing::Values(CutAction{"ultimate", "Ultimate", false, "Ultimate"},
                                           CutAction{"other_skill", "AnotherSkill", false, "AnotherSkill"},
                                           CutAction{"dash", "Dash", false, "Dash"},
                                           CutAction{"guard", "Defense", true, "Defense"}),
                         [](const ::testing::TestParamInfo<CutAction>& info) { return info.param.action; });

TEST_F(FighterTest, TheComputerWinnerStaysFrozenWhenItsUltimateIsCutShort) {
    harness.StepSeconds(0.31);
    npc->currentMana = npc->privateData.maxPower;
    // The computer has no button to tap, so the test names its next state and completes the
    // current one to bring on the ultimate.
    npc->nextNpcState = NPCState::Ultimate;
    npc->CompleteState();
    ASSERT_TRUE(StepToState(npc, "Ultimate", 200));
    player->GetHit(1e6f, false, false, 0, true);
    ASSERT_TRUE(StepToState(npc, "Win", 5));
    EXPECT_TRUE(npc->isFreezeeControll);
    EXPECT_TRUE(npc->canNotTakeDmg);
}
