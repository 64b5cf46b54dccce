/*
 * Checks how fighters are set up and how they move, mostly by placing the two by hand, stepping
 * the engine and reading back position, velocity, rotation and animator parameters. The opponent's
 * position drives much of it: it decides which way the player faces, how it tilts in the air and
 * how far an attack carries it. Joystick input passes through smoothing before it becomes
 * velocity, and the bounds act differently on a free and a frozen fighter. Since a step can itself
 * move a fighter, several tests set positions again right before the part they measure.
 */
#include <cmath>

#include "engine/core/Mathf.h"
#include "tests/fight/fighter/FighterFixture.h"

namespace {

float EulerZ(BaseController* f) { return f->transform->eulerAngles().z; }

}  // namespace

TEST_F(FighterTest, TemplatesResolveForEveryRosterIdWithTheirParts) {
    for (int id = FighterTemplates::kFirstRosterId; id <= FighterTemplates::kLastRosterId; ++id) {
        EXPECT_TRUE(engine::Assets::HasTemplate("Player/" + std::to_string(id))) << id;
        EXPECT_TRUE(engine::Assets::HasTemplate("Npc/" + std::to_string(id))) << id;
    }
    EXPECT_TRUE(player->isPlayer);
    EXPECT_FALSE(npc->isPlayer);
    EXPECT_EQ(player->tag(), "Player");
    EXPECT_EQ(npc->tag(), "Enemy");
    EXPECT_EQ(player->privateData.maxHp, 3268.0f);
    EXPECT_EQ(player->currentHealth, player->privateData.maxHp);
    EXPECT_EQ(player->currentMana, player->maxPower * 0.5f);
    // The parts have unrelated pointer types, and a braced list in a range loop needs one common
    // type, hence the casts to void pointers.
    for (auto* part :
         {static_cast<void*>(player->skeletonAnim), static_cast<void*>(player->parTuluc),
          static_cast<void*>(player->parTuLucAnotherSkill), static_cast<void*>(player->parTranformMode),
          static_cast<void*>(player->shootPoint), static_cast<void*>(player->particleLandingGround),
          static_cast<void*>(player->parDefense), static_cast<void*>(player->parAwakening),
          static_cast<void*>(player->effectPowerUp), static_cast<void*>(player->parDash),
          static_cast<void*>(player->skeletonGhost), static_cast<void*>(player->atkBox),
          static_cast<void*>(player->capsultCollider), static_cast<void*>(player->renderCinematicCamera)}) {
        EXPECT_NE(part, nullptr);
    }
    EXPECT_TRUE(player->capsultCollider->isTrigger);
    EXPECT_EQ(player->rb->bodyType, engine::RigidbodyType2D::Kinematic);
    EXPECT_FALSE(player->atkBox->activeSelf());
}

TEST_F(FighterTest, StartWaitFreesThePlayerAtOnceAndTheComputerAfterThreeTenths) {
    EXPECT_FALSE(player->canNotTakeDmg);
    EXPECT_FALSE(player->isFreezeeControll);
    EXPECT_TRUE(npc->canNotTakeDmg);
    const float health = npc->currentHealth;
    // The hit lands inside the protected time, so the health must stay exactly as it was.
    npc->GetHit(10, false, false, 0, false);
    EXPECT_EQ(npc->currentHealth, health);
    // The step count runs just past the 0.3 s wait, so both flags should have been cleared by now.
    harness.StepSeconds(0.31);
    EXPECT_FALSE(npc->canNotTakeDmg);
    EXPECT_FALSE(npc->isFreezeeControll);
}

TEST_F(FighterTest, BoundsClampOnlyAFrozenFighterAndBounceItOffTheSides) {
    const auto& g = General();
    // Free at the floor, walking down: only the input is cancelled.
    player->transform->SetPosition({0, g.bottomBound, 0});
    engine::VirtualInput::SetJoystick(0, -1);
    harness.Step();
    EXPECT_FLOAT_EQ(player->transform->position().y, g.bottomBound);
    EXPECT_EQ(player->verticle, 0);
    engine::VirtualInput::SetJoystick(0, 0);
    // Frozen below the floor: clamped, vertical velocity zeroed.
    player->isFreezeeControll = true;
    player->transform->SetPosition({0, g.bottomBound - 1, 0});
    player->rb->velocity = {0, -3};
    harness.Step();
    EXPECT_FLOAT_EQ(player->transform->position().y, g.bottomBound);
    EXPECT_EQ(Velocity(player).y, 0);
    // Frozen and sliding into the right bound: clamped and bounced back.
    player->isKnockBack = true;
    player->timeFreezeeMove = 0.5f;
    // The player starts half a unit outside the bound and moving outward at 4, so a single step
    // has to bring it back inside and turn its velocity to the left.
    player->transform->SetPosition({g.rightBound + 0.5f, g.bottomBound, 0});
    player->rb->velocity = {4, 0};
    harness.Step();
    EXPECT_LT(Velocity(player).x, 0);
    EXPECT_LE(player->transform->position().x, g.rightBound);
}

TEST_F(FighterTest, PassingTheOpponentFlipsInTheSameStepAndKeepsTheOldForwardFlag) {
    EXPECT_TRUE(player->isRight);
    engine::VirtualInput::SetJoystick(0.5f, 0);
    // The opponent jumps to the player's left while the joystick still points right, so the same
    // input changes from walking forward to walking backward.
    npc->transform->SetPosition({-4, Floor(), 0});
    harness.Step();
    EXPECT_FALSE(player->isRight);
    // Scaling Y by -1 and turning by 180 degrees together mirror the fighter left to right without
    // putting it upside down: the point (1, 2) becomes (1, -2), then (-1, 2).
    EXPECT_EQ(player->transform->localScale(), engine::Vector3(1, -1, 1));
    EXPECT_NEAR(EulerZ(player), 180, 0.01);
    // The flag is worked out with the facing from before the flip, so it turns false one step
    // later.
    EXPECT_TRUE(player->animator->GetBool("MoveForward"));
    harness.Step();
    EXPECT_FALSE(player->animator->GetBool("MoveForward"));
    npc->transform->SetPosition({4, Floor(), 0});
    harness.Step();
    EXPECT_TRUE(player->isRight);
    EXPECT_EQ(player->transform->localScale(), engine::Vector3(1, 1, 1));
    EXPECT_NEAR(std::fmod(EulerZ(player), 360.0f), 0, 0.01);
}

TEST_F(FighterTest, AirborneFighterTiltsTowardTheOpponentAndReturnsToRestNearTheFloor) {
    const float floor = Floor();
    player->transform->SetPosition({0, floor + 2, 0});
    npc->transform->SetPosition({2, floor + 4, 0});
    for (int i = 0; i < 120; ++i) {
        // Putting the player back before each step keeps its own motion from changing the angle to
        // the opponent while the rotation eases in.
        player->transform->SetPosition({0, floor + 2, 0});
        harness.Step();
    }
    // The opponent was placed 2 units to the right and 2 units up, and that slope gives 45
    // degrees.
    EXPECT_NEAR(EulerZ(player), 45, 0.5);
    EXPECT_FALSE(player->animator->GetBool("IdleGround"));
    player->transform->SetPosition({0, floor, 0});
    harness.StepSeconds(1.5);
    EXPECT_NEAR(std::fmod(EulerZ(player) + 360.0f, 360.0f), 0, 0.5);
    EXPECT_TRUE(player->animator->GetBool("IdleGround"));
    // With the opponent to the left the rest rotation is (0, 0, 180), seen through the flip.
    npc->transform->SetPosition({-3, floor, 0});
    harness.StepSeconds(1.5);
    EXPECT_FALSE(player->isRight);
    EXPECT_NEAR(EulerZ(player), 180, 0.5);
}

TEST_F(FighterTest, WalkingVelocityIsSmoothedTowardTheJoystickTimesSpeed) {
    const auto& g = General();
    engine::VirtualInput::SetJoystick(1, 0);
    engine::Vector3 expected;
    engine::Vector3 state;
    // The joystick at 1 asks for speedMove times 0.02; a speedMove of 300, for instance, would
    // mean a target of 6.
    const engine::Vector3 target{g.speedMove * 0.02f, 0, 0};
    for (int frame = 0; frame < 4; ++frame) {
        harness.Step();
        // The test runs its own copy of the smoothing beside the fighter. The state variable
        // carries the rate of change from frame to frame, so both must start at rest and use the
        // time step of the frame just run.
        expected = engine::Mathf::SmoothDamp(expected, target, state, 0.05f, engine::Time::deltaTime());
        EXPECT_NEAR(Velocity(player).x, expected.x, 1e-3) << frame;
    }
    // Half a second is ten times the 0.05 s smoothing time, so the velocity has settled on its
    // target.
    harness.StepSeconds(0.5);
    EXPECT_NEAR(Velocity(player).x, target.x, 0.01);
    EXPECT_FLOAT_EQ(player->animator->GetFloat("Horizontal"), 1);
    EXPECT_TRUE(player->animator->GetBool("MoveForward"));
    EXPECT_FALSE(player->animator->GetBool("IdleGround"));
    engine::VirtualInput::SetJoystick(-0.5f, 0.6f);
    harness.Step();
    // The animator gets the size of the horizontal input, 0.5 for -0.5, and the direction is told
    // by MoveForward instead.
    EXPECT_FLOAT_EQ(player->animator->GetFloat("Horizontal"), 0.5f);
    EXPECT_FLOAT_EQ(player->animator->GetFloat("Verticle"), 0.6f);
    EXPECT_FALSE(player->animator->GetBool("MoveForward"));
    // A locked fighter stands still and reports no movement.
    player->isLockMove = true;
    harness.Step();
    EXPECT_EQ(Velocity(player), engine::Vector2::zero());
    EXPECT_FLOAT_EQ(player->animator->GetFloat("Horizontal"), 0);
}

TEST_F(FighterTest, ComboLungeStopsAtMaxRangeOrHalfAUnitShortOfTheOpponent) {
    // Fixing the range at 2 makes the distances in the cases below independent of the loaded data.
    hub->dataCharacter.dataGeneral.maxRangeCombo = 2;
    struct Case {
        float gap;
        float travel;
    };
    // The travel is the smaller of the range and the gap less 0.5. A gap of 3 allows 2.5 and is
    // cut to 2, a gap of 1.2 gives 0.7, and a gap of 0.3 gives -0.2, a short step back.
    for (Case c : {Case{3, 2}, Case{1.2f, 0.7f}, Case{0.3f, -0.2f}}) {
        player->transform->SetPosition({0, Floor(), 0});
        npc->transform->SetPosition({c.gap, Floor(), 0});
        harness.Step();
        // The step above lets the fighters take in their new places but may move the player, so it
        // is set back to 0 for the travel to be measured from there.
        player->transform->SetPosition({0, Floor(), 0});
        player->EnterAttack(false, 0);
        EXPECT_EQ(player->playerState, PlayerState::AttackCombo);
        EXPECT_TRUE(player->isLockMove);
        harness.StepSeconds(0.5);
        EXPECT_NEAR(player->transform->position().x, c.travel, 1e-3) << c.gap;
        // The state returns to None when the lunge is over, before ExitAttack is called.
        EXPECT_EQ(player->playerState, PlayerState::None);
        player->ExitAttack();
    }
}
