/*
 * Puts the opponent into one state at a time and follows it until it leaves that state. A test
 * usually sets the distance with Place, then energy and tuning, then calls Enter, checks what
 * changed at once, and steps frames until the animator or the opponent's own state moves on.
 * Energy and tuning have to be set before Enter, because costs are taken and durations chosen on
 * entry. The fixture's npc and player are shared by the helpers and by every round of a loop, so
 * loops place them again before each entry.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "core/records/ElementDataCharacter.h"
#include "engine/core/Random.h"
#include "tests/fight/npc/NpcFixture.h"

class NpcStateTest : public NpcTest {
protected:
    void SetUp() override {
        NpcTest::SetUp();
        Quiet();
    }
    // The animator's state, which is separate from currentNpcState: the two change at different
    // moments, and several tests check one while the other has already moved on or is still
    // waiting.
    std::string State() const { return npc->animator->GetCurrentAnimatorStateInfo().name; }
    // Every roll falls outside the bands, so the decisions leave the next state as it is.
    void NoChoice() {
        DecisionData table = TableOf(NPCState::MoveDodge);
        for (auto& row : table.listMakeDecision) row.listCondition[0] = {NPCState::MoveDodge, 0, 500, 600};
        npc->paramForModeNpc.decisionData = table;
    }
    bool StepToNpcState(const std::string& state, int maxFrames = 600) { return StepToState(npc, state, maxFrames); }
    // Steps until the opponent has left the state and decided again (a long pause).
    bool StepToPause(int maxFrames = 600) {
        return harness.StepUntil([this] { return npc->currentNpcState == NPCState::Thinking; }, maxFrames);
    }
};

TEST_F(NpcStateTest, ThinkingPausesForHalfToAllOfItsMaximum) {
    npc->paramForModeNpc.maxTimeThinking = 1.0f;
    // The length is random, so the limits are checked over several rounds.
    for (int round = 0; round < 5; ++round) {
        Place(4);
        Enter(NPCState::Thinking);
        ASSERT_TRUE(npc->flagThinking);
        const float start = engine::Time::time();
        // cacheTimeThinking is the moment the pause ends, not its length. With a maximum of 1 and
        // a start at 3 s it lies between 3.5 and 4.
        EXPECT_GE(npc->cacheTimeThinking, start + 0.5f);
        EXPECT_LE(npc->cacheTimeThinking, start + 1.0f);
        ASSERT_TRUE(harness.StepUntil([this] { return npc->currentNpcState == NPCState::None; }));
        EXPECT_GE(engine::Time::time(), npc->cacheTimeThinking);
        // The pause may overrun by the frame that notices its end, hence the small margin.
        EXPECT_LT(engine::Time::time(), npc->cacheTimeThinking + 0.05f);
    }
}

TEST_F(NpcStateTest, MovesSteerByStateAndEndByTimeOrRange) {
    struct Case {
        NPCState state;
        float horizontal;
        float verticle;
    };
    // The target stands level and to the left: dodging is sideways, upwards here.
    const Case cases[] = {{NPCState::MoveFollow, -1, 0}, {NPCState::MoveDodge, 0, 1}, {NPCState::MoveFarAway, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        Place(6);
        Enter(c.state);
        // The direction is set on entry, before any step. Following points at the target on the
        // left, moving away is its opposite, and dodging is at right angles to both.
        EXPECT_NEAR(npc->horizontal, c.horizontal, 1e-4);
        EXPECT_NEAR(npc->verticle, c.verticle, 1e-4);
        ASSERT_TRUE(StepToNpcState("Move", 10));
        const float start = engine::Time::time();
        ASSERT_TRUE(StepToPause(300));
        EXPECT_LE(engine::Time::time() - start, npc->OnStateMove() + npc->paramForModeNpc.maxTimeMoveFarAway + 0.1f);
        // Both axes must return to zero, or the opponent would keep drifting through its pause.
        EXPECT_EQ(npc->horizontal, 0);
        EXPECT_EQ(npc->verticle, 0);
    }
    // Following into attack range ends the walk early.
    Place(Tuning().rangeAttack + 0.3f);
    // Far longer than the 300 frames allowed below, so the walk can end in time only by reaching
    // attack range.
    npc->paramForModeNpc.maxTimeMoveFollow = 50;
    Enter(NPCState::MoveFollow);
    ASSERT_TRUE(StepToPause(300));
    EXPECT_TRUE(npc->IsInRangeAttack());
}

TEST_F(NpcStateTest, AMoveLastsARandomTimeBetweenHalfItsMaximumAndTheMaximum) {
    npc->paramForModeNpc.maxTimeMoveDodge = 1.0f;
    // A fixed seed makes the thirty lengths the same on every run, so the spread checks at the end
    // cannot fail by chance.
    engine::Random::InitState(11);
    std::vector<float> lengths;
    for (int move = 0; move < 30; ++move) {
        // The previous move has to leave the animator first; otherwise its old Move state would be
        // taken for the new one and the timing would start too early.
        ASSERT_TRUE(StepToNpcState("Idle", 10));
        Place(6);
        Enter(NPCState::MoveDodge);
        ASSERT_TRUE(StepToNpcState("Move", 10));
        const float start = engine::Time::time();
        ASSERT_TRUE(harness.StepUntil([this] { return npc->currentNpcState != NPCState::MoveDodge; }, 120));
        lengths.push_back(engine::Time::time() - start);
    }
    const auto [shortest, longest] = std::minmax_element(lengths.begin(), lengths.end());
    EXPECT_GE(*shortest, 0.5f);
    // Two frames of slack at 60 per second, since a move can only end on a frame.
    EXPECT_LE(*longest, 1.0f + 2.0f / 60);
    // Spread over the whole span, not one fixed length.
    EXPECT_LT(*shortest, 0.6f);
    EXPECT_GT(*longest, 0.9f);
}

TEST_F(NpcStateTest, AMoveStopsWhenThePlayerComesClose) {
    // Half the danger range, so the player is already too close when the move begins. The move is
    // given up inside Enter, without a single step.
    Place(Tuning().rangeDangerComboAtk * 0.5f);
    // Raised beforehand to show that giving up the move clears it.
    npc->flagChangeState = true;
    Enter(NPCState::MoveFarAway);
    EXPECT_EQ(npc->nextNpcState, NPCState::None);
    EXPECT_FALSE(npc->flagChangeState);
    EXPECT_FALSE(npc->flagMove);
}

TEST_F(NpcStateTest, ComboGoesOnOnlyWhileTheTargetIsInRange) {
    player->canNotTakeDmg = true;  // the player stays where it is
    Place(Tuning().rangeAttack * 0.5f);
    Enter(NPCState::AttackCombo);
    // The flag lets the animator go from the first swing to the second. It is set on entry and
    // withdrawn later if the target is out of range.
    EXPECT_TRUE(npc->animator->GetBool("CanCombo"));
    ASSERT_TRUE(StepToNpcState("Attack1", 5));
    EXPECT_TRUE(StepToNpcState("Attack2", 60));
    ASSERT_TRUE(StepToPause(600));

    // Far enough that the step's lunge does not bring the target into range.
    Place(Tuning().rangeAttack + 4);
    Enter(NPCState::AttackCombo);
    ASSERT_TRUE(StepToNpcState("Attack1", 5));
    // The window of 0.1 s closes with the target out of range: the combo ends there.
    harness.StepSeconds(0.15);
    EXPECT_FALSE(npc->animator->GetBool("CanCombo"));
    EXPECT_NE(npc->currentNpcState, NPCState::AttackCombo);
    EXPECT_TRUE(StepToNpcState("Idle", 60));
}

TEST_F(NpcStateTest, ShotPaysOnceAndReturnsToIdle) {
    Place(4);
    npc->currentMana = 100;
    Enter(NPCState::Shoot);
    EXPECT_TRUE(npc->isUsingSkill);
    // The price is taken on entry, before the animator has reached the shot.
    EXPECT_FLOAT_EQ(npc->currentMana, 100 - General().consumerMpShoot);
    ASSERT_TRUE(StepToNpcState("Shoot1", 5));
    // The trigger must be used up by the change to Shoot1; one left set would fire a second shot
    // later.
    EXPECT_FALSE(npc->animator->IsTriggerSet("Shoot"));
    ASSERT_TRUE(StepToPause());
    EXPECT_FALSE(npc->isUsingSkill);
    EXPECT_TRUE(npc->flagShoot);

    // Without the energy the state waits.
    Place(4);
    npc->currentMana = 0;
    Enter(NPCState::Shoot);
    harness.Step(10);
    // The state is kept but nothing starts: the animator stays in Idle.
    EXPECT_EQ(npc->currentNpcState, NPCState::Shoot);
    EXPECT_EQ(State(), "Idle");
}

TEST_F(NpcStateTest, UltimateReleasesAfterItsChargeAndIsEnteredAgain) {
    // Without this, a decision could replace the next state, and the second entry checked at the
    // end would not happen.
    NoChoice();
    Place(4);
    // Ten more than the price, so the remainder shows that it was paid exactly once and is too
    // small to pay again.
    npc->currentMana = General().consumerMpUltimate + 10;
    Enter(NPCState::Ultimate);
    // The integer starts the charge and is back at 0 once the charge state is reached; the release
    // then follows from the charge running out.
    EXPECT_EQ(Int(npc, "Ultimate"), 1);
    EXPECT_FLOAT_EQ(npc->currentMana, 10);
    ASSERT_TRUE(StepToNpcState("InitUltimate", 5));
    EXPECT_EQ(Int(npc, "Ultimate"), 0);
    ASSERT_TRUE(StepToNpcState("Ultimate", 300));
    ASSERT_TRUE(StepToNpcState("Idle", 300));
    // The ultimate's end clears the current state only: the switch enters it again, and
    // with too little energy left nothing fires.
    EXPECT_EQ(Int(npc, "Ultimate"), 0);
    harness.Step(2);
    EXPECT_EQ(npc->currentNpcState, NPCState::Ultimate);
    EXPECT_FALSE(npc->isUsingSkill);
    EXPECT_FLOAT_EQ(npc->currentMana, 10);
}

TEST_F(NpcStateTest, OtherSkillReleasesAfterItsCharge) {
    NoChoice();
    Place(4);
    // Exactly the price: having just enough must be accepted, and the energy ends at 0, so the
    // second entry cannot fire.
    npc->currentMana = General().consumerMpAnotherSkill;
    Enter(NPCState::OtherSkill);
    EXPECT_EQ(Int(npc, "AnotherSkill"), 1);
    EXPECT_FLOAT_EQ(npc->currentMana, 0);
    ASSERT_TRUE(StepToNpcState("InitAnotherSkill", 5));
    ASSERT_TRUE(StepToNpcState("AnotherSkill", 300));
    ASSERT_TRUE(StepToNpcState("Idle", 300));
    EXPECT_EQ(Int(npc, "AnotherSkill"), 0);
    harness.Step(2);
    EXPECT_EQ(npc->currentNpcState, NPCState::OtherSkill);
    EXPECT_FALSE(npc->isUsingSkill);
}

TEST_F(NpcStateTest, PowerUpChargesToFullAndStops) {
    Place(4);
    // Half of one speedPowerUp is missing. With a maximum of 200 that is a start at 187.5. The
    // charge must then stop exactly at the maximum and not run past it.
    npc->currentMana = MaxPower() - npc->speedPowerUp * 0.5f;
    Enter(NPCState::PowerUp);
    ASSERT_TRUE(StepToNpcState("PowerUp", 5));
    ASSERT_TRUE(StepToPause(300));
    EXPECT_FLOAT_EQ(npc->currentMana, MaxPower());
    EXPECT_FALSE(npc->animator->GetBool("PowerUp"));
    EXPECT_FALSE(npc->flagPowerUp);
}

TEST_F(NpcStateTest, PowerUpReplacedByAnotherDecisionEndsAtItsNextTest) {
    Place(4);
    // Empty, so a full charge cannot be what ends the state.
    npc->currentMana = 0;
    npc->paramForModeNpc.maxTimePowerUp = 1.0f;
    Enter(NPCState::PowerUp);
    ASSERT_TRUE(StepToNpcState("PowerUp", 5));
    // Stands in for another decision taken during the charge. The charge does not notice at once:
    // it still runs 0.4 s later and ends at its next test.
    npc->currentNpcState = npc->nextNpcState = NPCState::None;
    harness.StepSeconds(0.4);
    EXPECT_EQ(State(), "PowerUp");
    EXPECT_TRUE(StepToNpcState("Idle", 60));
}

TEST_F(NpcStateTest, GuardTakesEffectAfterASixtiethAndEndsWithoutDanger) {
    Place(4);
    Enter(NPCState::Def);
    EXPECT_TRUE(npc->isUsingSkill);
    ASSERT_TRUE(StepToNpcState("Defense", 5));
    // The pose comes before the protection: a hit in the first moment of Defense is not yet
    // guarded.
    EXPECT_FALSE(npc->isDefending);
    harness.StepSeconds(0.07);
    EXPECT_TRUE(npc->isDefending);
    // About 0.37 s after the pose began the guard still holds, although nothing threatens the
    // opponent; it ends by itself within the next second.
    harness.StepSeconds(0.3);
    EXPECT_EQ(State(), "Defense");
    ASSERT_TRUE(StepToNpcState("Idle", 60));
    EXPECT_FALSE(npc->isDefending);
    EXPECT_FALSE(npc->isUsingSkill);
}

TEST_F(NpcStateTest, GuardGoesOnWhileAnExactAnswerMeetsADanger) {
    Place(4);
    // Both conditions are needed to hold the guard, an exact answer and a danger nearby. Two
    // seconds is well past the length of an unprolonged guard.
    Level(kAlwaysExact);
    Danger("SkillPlayer", "Beam", 1.0f);
    Enter(NPCState::Def);
    ASSERT_TRUE(StepToNpcState("Defense", 5));
    harness.StepSeconds(2);
    EXPECT_EQ(State(), "Defense");
    // The danger is still there; taking away the exact answers alone lets the guard end.
    Level(kNeverExact);
    EXPECT_TRUE(StepToNpcState("Idle", 60));
}

TEST_F(NpcStateTest, DashPaysAndReturnsToIdle) {
    Place(4);
    // Exactly the price, so the dash must start and leave nothing.
    npc->currentMana = General().consumerMpDash;
    Enter(NPCState::Dash);
    EXPECT_TRUE(npc->flagDash);
    EXPECT_FLOAT_EQ(npc->currentMana, 0);
    ASSERT_TRUE(StepToNpcState("Dash", 5));
    ASSERT_TRUE(StepToPause(300));
    EXPECT_FALSE(npc->isUsingSkill);
    EXPECT_FALSE(npc->flagDash);
}

TEST_F(NpcStateTest, TransformSpendsTheEnergyOrFallsBackToTheHighEnergyRow) {
    npc->elementData.tranformState = TranformState::TranformAwaken;
    Place(4);
    npc->currentMana = MaxPower();
    Enter(NPCState::TranformMode);
    // A transformation uses up all the energy, not a fixed price, and leaves both the current and
    // the next state at Thinking.
    EXPECT_EQ(npc->currentMana, 0);
    EXPECT_EQ(Int(npc, "TranformMode"), 1);
    EXPECT_EQ(npc->currentNpcState, NPCState::Thinking);
    EXPECT_EQ(npc->nextNpcState, NPCState::Thinking);

    npc->elementData.tranformState = TranformState::CanNotTranform;
    Place(4);
    npc->currentMana = MaxPower();
    // Only row 5 is marked with MoveDodge, so that result shows which row the fallback read. The
    // energy stays untouched because no transformation took place.
    npc->paramForModeNpc.decisionData = MarkRow(5, NPCState::MoveDodge);
    Enter(NPCState::TranformMode);
    EXPECT_EQ(npc->currentNpcState, NPCState::None);
    EXPECT_EQ(npc->nextNpcState, NPCState::MoveDodge);
    EXPECT_EQ(npc->currentMana, MaxPower());
}

TEST_F(NpcStateTest, HitReactionEndsAfterTheFreezeAndReturnsToNone) {
    Place(4);
    npc->canNotTakeDmg = false;
    // Set as if the hit had interrupted an ultimate: the reaction must clear both flags, or the
    // opponent would still count as busy.
    npc->flagUltimate = true;
    npc->isUsingSkill = true;
    npc->GetHit(1, false, false, 0.2f, false);
    ASSERT_TRUE(StepToNpcState("Hit", 5));
    EXPECT_TRUE(npc->isFreezeeControll);
    const float start = engine::Time::time();
    ASSERT_TRUE(StepToPause(120));
    // Measured from the start of the Hit animation, the freeze still lasts its full 0.2 s.
    EXPECT_GE(engine::Time::time() - start, 0.2f);
    EXPECT_NE(State(), "Hit");
    EXPECT_FALSE(npc->isFreezeeControll);
    EXPECT_FALSE(npc->isHitting);
    EXPECT_FALSE(npc->isUsingSkill);
    EXPECT_FALSE(npc->flagUltimate);
}

TEST_F(NpcStateTest, TimersStandStillAtTimeScaleZero) {
    Place(4);
    Enter(NPCState::Def);
    ASSERT_TRUE(StepToNpcState("Defense", 5));
    engine::Time::SetTimeScale(0);
    // Two seconds would be ample both for the guard to take effect and for it to end, yet neither
    // happens while the clock stands still.
    harness.StepSeconds(2);
    EXPECT_FALSE(npc->isDefending);
    EXPECT_EQ(State(), "Defense");
    engine::Time::SetTimeScale(1);
    EXPECT_TRUE(StepToNpcState("Idle", 60));
}

// Uses the base fixture, without the Quiet call, so the opponent wins, leaves its pose and attacks
// by its own decisions.
TEST_F(NpcTest, AfterThePlayersReviveTheWinnerLeavesItsPoseAndFightsOn) {
    player->GetHit(1e6f, false, false, 0, true);
    ASSERT_TRUE(StepToState(npc, "Win", 120));
    // The loss has to be reported before the revive, so that the opponent really comes back from a
    // finished fight.
    ASSERT_TRUE(harness.StepUntil([this] { return manager->gameLoseCalls == 1; }, 900));
    // Walk up to the player, then attack it.
    DecisionData table = TableOf(NPCState::MoveFollow);
    for (int row = 0; row <= 2; ++row) table.listMakeDecision[row].listCondition[0].npcState = NPCState::AttackCombo;
    npc->paramForModeNpc.decisionData = table;
    npc->paramForModeNpc.maxTimeThinking = 0.2f;
    // Two units outside attack range, so it has to walk before it can strike.
    player->transform->SetPosition({npc->transform->position().x - Tuning().rangeAttack - 2, Floor(), 0});
    player->RegenPercentHp(0.5f);
    bool moved = false;
    ASSERT_TRUE(harness.StepUntil(
        [&] {
            // Noted on every frame, because the walk is already over when the wait ends at
            // Attack1.
            moved = moved || npc->animator->GetCurrentAnimatorStateInfo().IsName("Move");
            return npc->animator->GetCurrentAnimatorStateInfo().IsName("Attack1");
        },
        600));
    EXPECT_TRUE(moved);
    EXPECT_FALSE(npc->isWinGame);
}

TEST_F(NpcStateTest, ASwingCutShortSwitchesTheOpponentsBoxOffAndLandsNothingAfterwards) {
    struct Case {
        const char* cut;
        std::function<void()> apply;
        // Brings the player to where the box reached; null when the cut itself does.
        std::function<void()> meet;
        const char* stateAfter;
    };
    const Case cases[] = {
        {"a dash through the player",
         [this] {
             npc->currentMana = General().consumerMpDash;
             Enter(NPCState::Dash);
         },
         nullptr, "Dash"},
        {"a hit, then the player walks into the box", [this] { npc->GetHit(10, false, false, 0.6f, false); },
         [this] {
             player->transform->SetPosition({npc->transform->position().x - 0.6f, Floor(), 0});
         },
         "Hit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cut);
        ASSERT_TRUE(StepToNpcState("Idle", 120));
        // The earlier round may have moved the player, so both fighters are put back before the
        // next swing.
        player->transform->SetPosition({-2, Floor(), 0});
        // Six units apart: the swing's lunge of two leaves the player out of the box's reach.
        Place(6);
        Enter(NPCState::AttackCombo);
        // The cut must come while the box is on; earlier there would be nothing to switch off.
        ASSERT_TRUE(harness.StepUntil([this] { return npc->atkBox->activeSelf(); }, 60));
        ASSERT_EQ(State(), "Attack1");
        const float health = player->currentHealth;
        c.apply();
        // One step is all the cut gets to change the animation and switch the box off.
        harness.Step();
        EXPECT_EQ(State(), c.stateAfter);
        EXPECT_FALSE(npc->atkBox->activeSelf());
        if (c.meet) c.meet();
        // Shorter than the 0.6 s freeze of the hit case, so no new swing can start and any lost
        // health would come from the old box.
        harness.StepSeconds(0.4);
        EXPECT_EQ(player->currentHealth, health);
    }
}
