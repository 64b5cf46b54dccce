/*
 * Checks how the computer opponent picks its next state, under the standard rules of `ComputerAI`
 * and the PVP rules of `FakeRealAI`. Both judge distance, energy, dangers and the player's state,
 * then either answer directly or name a row of the decision table. `ChangeState` rolls within that
 * row and draws again when the chosen state cannot be used. The tests rig the table so that the
 * resulting `nextNpcState` reveals the row, and seed the random generator where they measure
 * rates.
 */
#include <gtest/gtest.h>

#include "core/records/ElementDataCharacter.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "tests/fight/npc/NpcFixture.h"

namespace {

// Situations in words; the fixtures turn them into distances and energy from the opponent's own
// tuning, so the cases survive a change of those numbers.
enum Range { InRange, OutOfRange, Close };
enum Energy { Low, Medium, High, Full };

}  // namespace

class NpcDecisionTest : public NpcTest {
protected:
    // The factors keep clear of the limits: 0.8 and 1.5 lie on either side of the attack range,
    // and `Close` is half of the range at which the player's combo is a danger.
    float Distance(Range range) const {
        switch (range) {
            case InRange:
                return Tuning().rangeAttack * 0.8f;
            case OutOfRange:
                return Tuning().rangeAttack * 1.5f;
            case Close:
                return Tuning().rangeDangerComboAtk * 0.5f;
        }
        // Reached only by a value outside the enum, as every named one returns above.
        return 0;
    }
    // A tenth, three tenths and seven tenths of the maximum stand for the three energy bands, and
    // `Full` is the maximum itself.
    float Mana(Energy energy) const {
        switch (energy) {
            case Low:
                return MaxPower() * 0.1f;
            case Medium:
                return MaxPower() * 0.3f;
            case High:
                return MaxPower() * 0.7f;
            case Full:
                return MaxPower();
        }
        return 0;
    }
    // `Place` also resets the opponent to idle, so a state a test wants to force has to be set
    // after this call.
    void Situation(Range range, Energy energy) {
        Place(Distance(range));
        npc->currentMana = Mana(energy);
    }
};

// Derives from the PVP fixture and not from `NpcDecisionTest`, so it needs its own `Distance`.
class NpcPvpDecisionTest : public PvpTest {
protected:
    float Distance(Range range) const {
        return range == InRange
                   ? Tuning().rangeAttack * 0.8f
                   : (range == OutOfRange ? Tuning().rangeAttack * 1.5f : Tuning().rangeDangerComboAtk * 0.5f);
    }
};

TEST_F(NpcDecisionTest, StandardRulesChooseTheRowOfTheSituation) {
    struct Case {
        const char* what;
        Range range;
        Energy energy;
        const char* dangerLayer;  // null: no danger
        const char* dangerName;
        float dangerOffset;
        // The row that the rules must pick, which is also the one row marked in the table.
        int row;
    };
    // Rows 0 to 2 are idle in range and 3 to 5 idle out of range, by rising energy; 6 to 8 are the
    // dangers. The danger cases stand out of range with low energy, so a danger that is not
    // recognised falls back to row 3.
    const Case cases[] = {
        {"idle in range, low energy", InRange, Low, nullptr, "", 0, 0},
        {"idle in range, medium energy", InRange, Medium, nullptr, "", 0, 1},
        {"idle in range, high energy", InRange, High, nullptr, "", 0, 2},
        {"idle out of range, low energy", OutOfRange, Low, nullptr, "", 0, 3},
        {"idle out of range, medium energy", OutOfRange, Medium, nullptr, "", 0, 4},
        {"idle out of range, high energy", OutOfRange, High, nullptr, "", 0, 5},
        {"a player shot near", OutOfRange, Low, "Shoot", "OfPlayer", 1.0f, 6},
        {"a shot of another name is no danger", OutOfRange, Low, "Shoot", "OfEnemy", 1.0f, 3},
        {"a shot beyond the shot radius", OutOfRange, Low, "Shoot", "OfPlayer", 2.5f, 3},
        {"a player skill near", OutOfRange, Low, "SkillPlayer", "Beam", 2.5f, 7},
        {"the player's attack box near", OutOfRange, Low, "AttBox_Player", "AtkBoxPlayer", 0.5f, 8},
        {"the attack box beyond half the combo range", OutOfRange, Low, "AttBox_Player", "AtkBoxPlayer", 0.9f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Situation(c.range, c.energy);
        // A danger reaction leaves this flag set and `Place` does not clear it, so it would make
        // the next case ignore its danger.
        npc->flagChangeState = false;
        // Every other row gives Thinking, so MoveDodge can only come from the expected row.
        npc->paramForModeNpc.decisionData = MarkRow(c.row, NPCState::MoveDodge);
        // Created after `Situation`, because the danger is placed relative to where the opponent
        // stands now.
        engine::GameObject* danger = c.dangerLayer ? Danger(c.dangerLayer, c.dangerName, c.dangerOffset) : nullptr;
        ComputerAI::Decide(*npc);
        EXPECT_EQ(npc->nextNpcState, NPCState::MoveDodge);
        // Only the danger rows, 6 and up, mark a reaction as running.
        EXPECT_EQ(npc->flagChangeState, c.row >= 6);
        // Switched off so that the next case does not see this danger as well.
        if (danger) danger->SetActive(false);
    }
}

TEST_F(NpcDecisionTest, ADangerReactsOnceAndNotWhileAttackingOrBusy) {
    Situation(OutOfRange, Low);
    npc->paramForModeNpc.decisionData = MarkRow(6, NPCState::Def);
    Danger("Shoot", "OfPlayer", 0.5f);

    // Current and next state are set alike, so no change of state is pending when the rules are
    // asked.
    npc->currentNpcState = npc->nextNpcState = NPCState::AttackCombo;
    ComputerAI::Decide(*npc);
    EXPECT_EQ(npc->nextNpcState, NPCState::AttackCombo);

    npc->currentNpcState = npc->nextNpcState = NPCState::MoveFollow;
    ComputerAI::Decide(*npc);
    EXPECT_EQ(npc->nextNpcState, NPCState::Def);
    EXPECT_TRUE(npc->flagChangeState);
    // While the reaction runs the same danger is ignored, and a moving opponent does not re-decide.
    npc->nextNpcState = NPCState::MoveFollow;
    ComputerAI::Decide(*npc);
    EXPECT_EQ(npc->nextNpcState, NPCState::MoveFollow);

    // The idle choice waits for a running skill even when the state is None.
    Situation(InRange, Low);
    // Set after `Situation`, which clears it.
    npc->isUsingSkill = true;
    ComputerAI::Decide(*npc);
    EXPECT_EQ(npc->nextNpcState, NPCState::None);
}

TEST_F(NpcPvpDecisionTest, PvpRulesAnswerThePlayersState) {
    struct Case {
        const char* what;
        PlayerState playerState;
        Range range;
        float manaOfMax;
        // Steers the exact answer: `kNeverExact` rules it out and `kAlwaysExact` forces it, which
        // keeps chance out of the cases.
        int level;
        int row;            // -1: a direct answer without a draw
        NPCState expected;  // the direct answer
    };
    // A player who guards, shoots or uses a skill gets a direct answer when the opponent is exact
    // and a row otherwise. For example, a guard in range at 0.3 energy gives row 0 at level -3 but
    // MoveFarAway at level 10. An expected None means that the rules leave the idle opponent as it
    // is.
    const Case cases[] = {
        {"guard in range, not exact, low energy", PlayerState::Def, InRange, 0.1f, kNeverExact, 0, {}},
        {"guard in range, not exact, medium energy", PlayerState::Def, InRange, 0.3f, kNeverExact, 0, {}},
        {"guard in range, not exact, high energy", PlayerState::Def, InRange, 0.7f, kNeverExact, 2, {}},
        {"guard out of range, high energy", PlayerState::Def, OutOfRange, 0.7f, kNeverExact, 3, {}},
        {"guard out of range, medium energy", PlayerState::Def, OutOfRange, 0.3f, kNeverExact, -1, NPCState::PowerUp},
        {"guard in range, exact", PlayerState::Def, InRange, 0.3f, kAlwaysExact, -1, NPCState::MoveFarAway},
        {"shot in range, not exact", PlayerState::Shoot, InRange, 0.3f, kNeverExact, 4, {}},
        {"ultimate out of range, not exact", PlayerState::Ultimate, OutOfRange, 0.3f, kNeverExact, 5, {}},
        {"other skill, exact", PlayerState::OtherSkill, OutOfRange, 0.3f, kAlwaysExact, -1, NPCState::Def},
        {"idle player in range", PlayerState::None, InRange, 0.3f, kNeverExact, 6, {}},
        {"charging player out of range", PlayerState::PowerUp, OutOfRange, 0.3f, kNeverExact, 7, {}},
        {"attack close, not exact", PlayerState::AttackCombo, Close, 0.3f, kNeverExact, 8, {}},
        {"attack close, exact", PlayerState::AttackCombo, Close, 0.3f, kAlwaysExact, -1, NPCState::Def},
        {"attack not close", PlayerState::AttackCombo, OutOfRange, 0.3f, kNeverExact, -1, NPCState::None},
        {"knocked back in range, low energy", PlayerState::KnockBack, InRange, 0.1f, kNeverExact, 8, {}},
        {"knocked back out of range, low energy", PlayerState::KnockBack, OutOfRange, 0.1f, kNeverExact, 9, {}},
        {"knocked back in range, energy not low", PlayerState::KnockBack, InRange, 0.3f, kNeverExact, 10, {}},
        {"knocked back out of range, energy not low", PlayerState::KnockBack, OutOfRange, 0.3f, kNeverExact, 11, {}},
        {"dashing player", PlayerState::Dash, InRange, 0.3f, kNeverExact, -1, NPCState::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Place(Distance(c.range));
        npc->currentMana = MaxPower() * c.manaOfMax;
        Level(c.level);
        // The player's state is forced: no fighter of the roster sets KnockBack.
        player->playerState = c.playerState;
        // For a direct answer every row holds Thinking, so an unwanted draw would show up as a
        // wrong state.
        npc->paramForModeNpc.decisionData =
            c.row >= 0 ? MarkRow(c.row, NPCState::MoveDodge) : TableOf(NPCState::Thinking);
        FakeRealAI::Decide(*npc);
        EXPECT_EQ(npc->nextNpcState, c.row >= 0 ? NPCState::MoveDodge : c.expected);
    }
}

TEST_F(NpcPvpDecisionTest, PvpRulesWaitForBusyStatesAndTransformFirst) {
    // Every row offers MoveDodge, so any draw during a busy state changes `nextNpcState` visibly.
    npc->paramForModeNpc.decisionData = TableOf(NPCState::MoveDodge);
    player->playerState = PlayerState::None;
    for (const char* busy : {"danger reaction", "skill", "combo", "frozen"}) {
        SCOPED_TRACE(busy);
        Place(Distance(InRange));
        const std::string b = busy;
        if (b == "danger reaction") npc->flagChangeState = true;
        if (b == "skill") npc->isUsingSkill = true;
        if (b == "combo") npc->currentNpcState = npc->nextNpcState = NPCState::AttackCombo;
        if (b == "frozen") npc->isFreezeeControll = true;
        // Read after the busy state is set, because the combo case changes `nextNpcState` itself.
        const NPCState before = npc->nextNpcState;
        FakeRealAI::Decide(*npc);
        EXPECT_EQ(npc->nextNpcState, before);
        // The other marks are cleared by `Place` in the next pass, but this one is not.
        npc->flagChangeState = false;
    }

    // The idle player in range would normally lead to a draw of MoveDodge; with full energy and a
    // transformation available, TranformMode has to win over it.
    npc->elementData.tranformState = TranformState::TranformNewMode;
    Place(Distance(InRange));
    npc->currentMana = MaxPower();
    FakeRealAI::Decide(*npc);
    EXPECT_EQ(npc->nextNpcState, NPCState::TranformMode);
}

TEST_F(NpcDecisionTest, ExactAnswerChanceGrowsWithThePvpLevel) {
    // 20 + 8 x level out of 0 to 99, the bound included: 21 % at level 0, certain from 10.
    // With 100000 draws a rate is known within 0.4 points, so 20 % and 21 % differ clearly.
    engine::Random::InitState(99);
    struct Case {
        int level;
        double chance;
    };
    // The bound for level 5 is 20 + 40 = 60, so the 61 rolls from 0 to 60 are exact. At level -3
    // the bound is -4, which no roll can reach.
    for (const Case c :
         {Case{kNeverExact, 0.0}, Case{0, 0.21}, Case{1, 0.29}, Case{5, 0.61}, Case{9, 0.93}, Case{10, 1.0}}) {
        SCOPED_TRACE(c.level);
        Level(c.level);
        const int draws = 100000;
        int exact = 0;
        for (int i = 0; i < draws; ++i) exact += npc->IsExactAction() ? 1 : 0;
        EXPECT_NEAR(exact / static_cast<double>(draws), c.chance, 0.004);
    }
}

TEST(NpcDecisionDrawTest, RollRangeByRulesAndLevel) {
    struct Case {
        bool pvp;
        int level;
        int range;
    };
    // The PVP range is 140 - 4 x level and never goes below 4: level 11 gives 96, level 34 gives
    // 4, and level 35 would give 0 but stays at 4. Outside PVP the level has no influence.
    const Case cases[] = {{false, 0, 100}, {false, 40, 100}, {true, 0, 140}, {true, 10, 100},
                          {true, 11, 96},  {true, 34, 4},    {true, 35, 4},  {true, 40, 4}};
    for (const Case& c : cases) {
        EXPECT_EQ(NpcDecisionDraw::RollRange(c.pvp, c.level), c.range) << c.pvp << " level " << c.level;
    }
}

TEST_F(NpcPvpDecisionTest, PvpRollRangeFallsWithTheLevelAndStopsAtLevelThirtyFour) {
    // Bands that tell the roll ranges apart: 0-1, 2-3, 4-99. Rolls of 100 or more fall in
    // no band and leave the state as it was.
    DecisionData table = TableOf(NPCState::MoveDodge);
    // The last two numbers of a band are its first roll and the roll just past its end, and the
    // number before them is its width.
    table.listMakeDecision[0].listCondition = {
        {NPCState::MoveDodge, 2, 0, 2}, {NPCState::MoveFollow, 2, 2, 4}, {NPCState::MoveFarAway, 96, 4, 100}};
    npc->paramForModeNpc.decisionData = table;
    engine::Random::InitState(5);
    struct Case {
        int level;
        double dodge, follow, farAway;  // the rest is no change
    };
    // Level 0 rolls 0 to 139, so 40 rolls fall outside the bands. Level 33 rolls 0 to 7: two for
    // each of the first bands and four for the last. From level 34 only 0 to 3 remain, which never
    // reach the last band.
    const Case cases[] = {
        {0, 2.0 / 140, 2.0 / 140, 96.0 / 140},
        {33, 2.0 / 8, 2.0 / 8, 4.0 / 8},
        {34, 0.5, 0.5, 0},
        {40, 0.5, 0.5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Level(c.level);
        std::map<NPCState, int> chosen;
        const int draws = 8000;
        for (int i = 0; i < draws; ++i) {
            // Reset before each draw so that a roll outside the bands is counted under None, not
            // under the previous result.
            npc->nextNpcState = NPCState::None;
            npc->ChangeState(0);
            ++chosen[npc->nextNpcState];
        }
        EXPECT_NEAR(chosen[NPCState::MoveDodge] / static_cast<double>(draws), c.dodge, 0.02);
        EXPECT_NEAR(chosen[NPCState::MoveFollow] / static_cast<double>(draws), c.follow, 0.02);
        EXPECT_NEAR(chosen[NPCState::MoveFarAway] / static_cast<double>(draws), c.farAway, 0.02);
        // The tolerance of 0.02 would let a few stray draws through, so an impossible state is
        // also checked for an exact zero.
        if (c.farAway == 0) {
            EXPECT_EQ(chosen[NPCState::MoveFarAway], 0);
        }
    }
}

TEST_F(NpcDecisionTest, FailedTestsDrawAgainAndTheDrawIsBounded) {
    Place(Distance(InRange));
    struct Case {
        const char* what;
        NPCState first;  // over rolls 0 to 49
        // A negative value stands for full energy.
        float mana;
        NPCState expected;
    };
    const Case cases[] = {
        {"a shot without energy draws again", NPCState::Shoot, 0, NPCState::MoveDodge},
        {"a charge at full energy draws again", NPCState::PowerUp, -1, NPCState::MoveDodge},
        {"a transformation below full energy draws again", NPCState::TranformMode, 0, NPCState::MoveDodge},
        {"a transformation that versus mode cannot make draws again", NPCState::TranformMode, -1, NPCState::MoveDodge},
    };
    // Without this the transformation at full energy could pass its test, and the last case would
    // have nothing to redraw.
    npc->elementData.tranformState = TranformState::CanNotTranform;
    engine::Random::InitState(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        npc->currentMana = c.mana < 0 ? MaxPower() : c.mana;
        DecisionData table = TableOf(NPCState::MoveDodge);
        // Half of the rolls hit the state that fails its test and the other half MoveDodge.
        table.listMakeDecision[0].listCondition = {{c.first, 50, 0, 50}, {NPCState::MoveDodge, 50, 50, 100}};
        npc->paramForModeNpc.decisionData = table;
        // One draw would pass by luck half the time; thirty in a row show that the failing state
        // is rejected and drawn again.
        for (int i = 0; i < 30; ++i) {
            npc->nextNpcState = NPCState::None;
            npc->ChangeState(0);
            EXPECT_EQ(npc->nextNpcState, c.expected);
        }
    }

    // A row whose only state never passes ends in a pause instead of drawing for ever.
    enginetest::LogCapture log;
    // Without energy the ultimate fails on every roll, and it is the only state on offer.
    npc->currentMana = 0;
    npc->paramForModeNpc.decisionData = TableOf(NPCState::Ultimate);
    npc->nextNpcState = NPCState::None;
    npc->ChangeState(2);
    EXPECT_EQ(npc->nextNpcState, NPCState::Thinking);
    EXPECT_TRUE(log.Contains("offered no usable state"));

    // A table without the row logs and changes nothing.
    npc->paramForModeNpc.decisionData = DecisionData{};
    npc->nextNpcState = NPCState::None;
    npc->ChangeState(4);
    EXPECT_EQ(npc->nextNpcState, NPCState::None);
    EXPECT_TRUE(log.Contains("no row 4"));
}

TEST_F(NpcDecisionTest, ADangerLayerThatIsNotRegisteredIsRefusedWithOneError) {
    Situation(OutOfRange, Low);
    Danger("Shoot", "OfPlayer", 0.5f);
    // The number is looked up while the name is still registered; the danger object keeps this
    // layer after the name is taken away.
    const int shootLayer = FightLayers::Layer(FightLayers::Shoot);
    // Shows that the danger is seen beforehand, so the refusals below come from the missing layer
    // name alone.
    ASSERT_TRUE(npc->IsDangerShoot());
    engine::LayerMask::SetLayerName(shootLayer, "");
    enginetest::LogCapture log;
    // Repeated as on successive frames: each call must refuse, but the error may be logged only
    // once.
    for (int frame = 0; frame < 3; ++frame) EXPECT_FALSE(npc->IsDangerShoot());
    EXPECT_EQ(log.Count("physics layer \"Shoot\" is not registered"), 1u);
    // The other dangers are still seen.
    Danger("AttBox_Player", "AtkBoxPlayer", 0.3f);
    EXPECT_TRUE(npc->IsDangerPlayerCombo());
}

TEST_F(NpcDecisionTest, AGuardGoesOnByTheExactAnswerNearADangerAndByAFifthWhenThePlayerIsClose) {
    struct Case {
        const char* what;
        Range range;
        PlayerState playerState;
        bool skillNear;
        int level;
        double chance;
    };
    // Level 0 answers exactly 21 % of the time; the close player's plain chance is 20 %.
    const Case cases[] = {
        {"close, the player idle, level 0", Close, PlayerState::None, false, 0, 0.20},
        {"close, the player idle, whatever the level", Close, PlayerState::None, false, kAlwaysExact, 0.20},
        {"close, the player attacking, exact", Close, PlayerState::AttackCombo, false, kAlwaysExact, 1.0},
        {"close, the player attacking, never exact", Close, PlayerState::AttackCombo, false, kNeverExact, 0.0},
        {"a skill near, exact", OutOfRange, PlayerState::None, true, kAlwaysExact, 1.0},
        {"a skill near, never exact", OutOfRange, PlayerState::None, true, kNeverExact, 0.0},
        {"the player skilling, level 0", OutOfRange, PlayerState::Ultimate, false, 0, 0.21},
        {"nothing near", OutOfRange, PlayerState::None, false, kAlwaysExact, 0.0},
    };
    engine::Random::InitState(17);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Situation(c.range, Low);
        // Set after `Situation` and together with the level, since both carry over from the
        // previous case.
        player->playerState = c.playerState;
        Level(c.level);
        engine::GameObject* skill = c.skillNear ? Danger("SkillPlayer", "Beam", 1.0f) : nullptr;
        const int draws = 100000;
        int goesOn = 0;
        // 100000 draws with a tolerance of 0.004 are enough to tell the flat 20 % from the 21 % of
        // level 0.
        for (int i = 0; i < draws; ++i) goesOn += npc->CheckShouldBeDefense() ? 1 : 0;
        EXPECT_NEAR(goesOn / static_cast<double>(draws), c.chance, 0.004);
        // Left active, this skill would turn the later "nothing near" case into one with a danger.
        if (skill) skill->SetActive(false);
    }
}
