/*
 * Calls GetHit directly on the fixture's two fighters and reads back health, energy, velocity,
 * animator values and sounds. Many checks run in the same frame as the hit and see what GetHit
 * itself wrote; those about stun and guard step the harness so the animator states can act. The
 * animator's "Hit" value links the two: 1 to 4 when a hit is taken, 5 while the Hit state runs, 0
 * once it is over. Tests that hit a fighter repeatedly reset that value and call ExitHit in
 * between.
 */
#include "tests/fight/fighter/FighterFixture.h"

namespace {

// One row of the hit table: the first flags and dmg are what goes into GetHit, the fields from
// healthLost on are what must come out. A guarded hit costs 5 percent but at least 1, so 30 costs
// 1.5 and 10 costs 1 instead of 0.5.
struct HitCase {
    const char* label;
    bool guarding;
    bool knockBack;
    bool push;
    bool byCombo;
    float dmg;
    float healthLost;
    bool reacts;
    bool slideKnock;
    bool slidePush;
    bool ghost;
};

}  // namespace

// No frame is stepped inside the loop, so what is compared is the direct result of GetHit, before
// the Hit state or physics can change it.
TEST_F(FighterTest, HitTableOverGuardKnockBackPushAndPlainHit) {
    const auto& g = General();
    const HitCase cases[] = {
        {"guarded 30", true, true, false, true, 30, 1.5f, false, false, false, false},
        {"guarded 10 costs the minimum", true, false, false, true, 10, 1, false, false, false, false},
        {"knock-back", false, true, false, true, 40, 40, true, true, false, true},
        {"knock-back wins over push", false, true, true, true, 40, 40, true, true, false, true},
        {"push", false, false, true, true, 40, 40, true, false, true, true},
        {"plain hit", false, false, false, false, 40, 40, true, false, false, false},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Voice filters the audio history by fighter, so clips left from an earlier row would be
        // counted in this one.
        engine::AudioSource::ClearHistory();
        soundsFX.clear();
        // The rows share one fighter. Whatever a hit can set is put back first, so a flag found
        // set afterwards comes from this row's hit.
        player->animator->SetInteger("Hit", 0);
        player->ExitHit();
        player->isFreezeeControll = false;
        player->skeletonGhost->ghostingEnabled = false;
        player->rb->velocity = {};
        player->isDefending = c.guarding;
        player->currentMana = 100;
        const float health = player->currentHealth;
        // A stun time of 0 asks for the reaction's default, which the slide checks below compare
        // with the general data.
        player->GetHit(c.dmg, c.knockBack, c.push, 0, c.byCombo);
        EXPECT_FLOAT_EQ(player->currentHealth, health - c.healthLost);
        // Energy rises by the health actually lost, not by the raw damage: a guarded 30 gives 1.5.
        EXPECT_FLOAT_EQ(player->currentMana, 100 + c.healthLost);
        EXPECT_EQ(player->isFreezeeControll, c.reacts);
        const int hit = Int(player, "Hit");
        if (c.reacts) {
            // A reacting hit may pick any of four values, so the test accepts the range and not
            // one number.
            EXPECT_GE(hit, 1);
            EXPECT_LE(hit, 4);
        } else {
            EXPECT_EQ(hit, 0);
        }
        EXPECT_EQ(player->isKnockBack, c.slideKnock);
        EXPECT_EQ(player->isKnockPush, c.slidePush);
        EXPECT_EQ(player->skeletonGhost->ghostingEnabled, c.ghost);
        if (c.slideKnock) {
            EXPECT_FLOAT_EQ(player->timeFreezeeMove, g.timeFreezeeKnockBack);
            // The player stands at x = -2 and the opponent at x = 2, so sliding away means a
            // negative speed.
            EXPECT_NEAR(Velocity(player).x, -g.speedKnockBack, 1e-4);
        }
        if (c.slidePush) {
            EXPECT_FLOAT_EQ(player->timeFreezeeMove, g.timeFreezeeLock);
            EXPECT_NEAR(Velocity(player).x, -g.speedPushBack, 1e-4);
        }
        if (c.reacts && !c.slideKnock && !c.slidePush) {
            // A plain hit stuns on the spot, without a slide.
            EXPECT_EQ(Velocity(player), engine::Vector2::zero());
        }
        const auto voice = Voice(player);
        // A guarded hit plays the block clip even when it comes from a combo. Unguarded, the
        // byCombo flag decides whether there is any hit sound.
        if (c.guarding) {
            EXPECT_EQ(voice, std::vector<std::string>{"blocking"});
            EXPECT_FALSE(HasFX("hitMan"));
        } else if (c.byCombo) {
            EXPECT_EQ(voice, std::vector<std::string>{"audioCombo0"});
            EXPECT_TRUE(HasFX("hitMan"));
        } else {
            EXPECT_TRUE(voice.empty());
            EXPECT_FALSE(HasFX("hitMan"));
        }
    }
}

TEST_F(FighterTest, EachReactionStunsForTheGivenTimeOrItsOwnDefault) {
    auto& g = hub->dataCharacter.dataGeneral;
    // Three different defaults, so that a reaction taking the wrong one shows.
    g.timeFreezeeKnockBack = 0.45f;
    g.timeFreezeeLock = 0.65f;
    g.timeFreezeePush = 1.3f;
    struct Case {
        const char* reaction;
        bool knockBack;
        bool push;
        float given;
        float stun;
    };
    const Case cases[] = {
        {"knock-back, default", true, false, 0, 0.45f},
        {"push, default: the lock time, not the push time", false, true, 0, 0.65f},
        {"plain hit, default", false, false, 0, 0.45f},
        {"knock-back, given", true, false, 0.35f, 0.35f},
        {"push, given", false, true, 0.35f, 0.35f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reaction);
        // The fourth argument is the stun in seconds. A positive one replaces the default for
        // knock-back and push alike, as the 0.35 rows show.
        player->GetHit(10, c.knockBack, c.push, c.given, true);
        EXPECT_FLOAT_EQ(player->timeFreezeeMove, c.stun);
        player->animator->SetInteger("Hit", 0);
        player->ExitHit();
    }
}

// The stun of 0.35 s is counted on the scaled clock. One second at time scale 0 uses up none of
// it; then 0.3 s is still too short, and another 0.1 s ends it.
TEST_F(FighterTest, GivenStunTimeIsEndedByTheHitStateInGameTime) {
    player->GetHit(10, false, false, 0.35f, true);
    ASSERT_TRUE(StepToState(player, "Hit", 5));
    EXPECT_EQ(Int(player, "Hit"), 5);
    EXPECT_TRUE(player->isHitting);
    engine::Time::SetTimeScale(0);
    harness.StepSeconds(1);
    EXPECT_EQ(Int(player, "Hit"), 5);
    engine::Time::SetTimeScale(1);
    harness.StepSeconds(0.3);
    EXPECT_EQ(Int(player, "Hit"), 5);
    harness.StepSeconds(0.1);
    harness.Step();
    EXPECT_EQ(Int(player, "Hit"), 0);
    EXPECT_TRUE(player->animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
    EXPECT_FALSE(player->isHitting);
    EXPECT_FALSE(player->isFreezeeControll);
    EXPECT_FALSE(player->canNotTakeDmg);
}

TEST_F(FighterTest, CriticalRollAtTheEndsOfTheRange) {
    // Combo index 2 lets CaculatorDmgAtk be compared with CaculatorDmgSkill(2), which gives the
    // damage without a critical.
    player->indexCombo = 2;
    const float plain = player->CaculatorDmgSkill(2);
    EXPECT_FLOAT_EQ(plain, player->privateData.atk * 0.01f * General().listDmgVariable[2]);
    player->privateData.crit = 100;
    // At crit 100 each of the 200 rolls must be critical, at one and a half times the plain
    // damage.
    for (int i = 0; i < 200; ++i) ASSERT_FLOAT_EQ(player->CaculatorDmgAtk(), plain * 1.5f);
    player->privateData.crit = 0;
    int crits = 0;
    for (int i = 0; i < 5000; ++i) crits += player->IsCritDmg() ? 1 : 0;
    // Zero crit still leaves a small chance. The bounds allow 0.4 to 1.8 percent of 5000 rolls,
    // wide enough for random spread.
    EXPECT_GT(crits, 20);
    EXPECT_LT(crits, 90);
    player->inCreasedmgAtk = 1.1f;
    EXPECT_FLOAT_EQ(player->CaculatorDmgSkill(6),
                    1.1f * player->privateData.atk * 0.01f * General().listDmgVariable[6]);
}

// With the tutorial unfinished an open hit still slides and sounds, but takes no health and gives
// no energy. A guarded hit costs exactly 1, where 5 percent of 500 would be 25.
TEST_F(FighterTest, FirstRunTutorialDealsNoDamageButGuardStillCostsOne) {
    player->isCompleteTutorial = false;
    player->currentMana = 0;
    const float health = player->currentHealth;
    player->GetHit(500, true, false, 0, true);
    EXPECT_EQ(player->currentHealth, health);
    EXPECT_EQ(player->currentMana, 0);
    EXPECT_TRUE(player->isKnockBack);
    EXPECT_EQ(Voice(player), std::vector<std::string>{"audioCombo0"});
    player->ExitHit();
    player->animator->SetInteger("Hit", 0);
    player->ExitHit();
    player->isDefending = true;
    player->GetHit(500, false, false, 0, true);
    EXPECT_EQ(player->currentHealth, health - 1);
    // The whole list is compared, so the open hit before must not have reported a step.
    EXPECT_EQ(tutorialSteps, std::vector<std::string>{"ConditionBlock"});
}

// While canNotTakeDmg is set, GetHit must leave health, control and voice untouched, even for a
// knock-back from a combo.
TEST_F(FighterTest, InvulnerableOrKnockedOutFighterIgnoresTheHitEntirely) {
    player->canNotTakeDmg = true;
    const float health = player->currentHealth;
    player->GetHit(50, true, false, 0, true);
    EXPECT_EQ(player->currentHealth, health);
    EXPECT_FALSE(player->isFreezeeControll);
    EXPECT_TRUE(Voice(player).empty());
}

TEST_F(FighterTest, SeveralHitsInOneFrameOnlyTheFirstLethalOneKnocksOut) {
    player->currentHealth = 5;
    player->GetHit(100, false, false, 0, false);
    player->GetHit(100, false, false, 0, false);
    player->GetHit(100, false, false, 0, false);
    // Health is not clamped at zero: 5 - 100 gives -95. The two later hits subtract nothing, or it
    // would be -195 or lower.
    EXPECT_EQ(player->currentHealth, -95);
    EXPECT_TRUE(player->isDead);
    EXPECT_EQ(manager->koEffectCalls, 1);
    EXPECT_TRUE(npc->isWinGame);
    EXPECT_TRUE(npc->isFreezeeControll);
    EXPECT_TRUE(npc->canNotTakeDmg);
}

TEST_F(FighterTest, ComputerFighterByModeWhenItsHealthRunsOut) {
    harness.StepSeconds(0.31);
    // The fixture's fightMode callback reads this member when called, so the new mode applies from
    // the next hit.
    mode = FightServices::Mode::Training;
    npc->currentHealth = 5;
    npc->GetHit(20, false, false, 0, false);
    // In training, a hit of 20 on 5 health refills the bar instead of knocking the fighter out.
    EXPECT_EQ(npc->currentHealth, npc->privateData.maxHp);
    EXPECT_FALSE(npc->isDead);
    mode = FightServices::Mode::Survival;
    npc->currentHealth = 5;
    npc->GetHit(20, false, false, 0, false);
    EXPECT_TRUE(npc->isDead);
    // In survival the computer fighter dies, yet the match goes on: no knock-out effect, and the
    // player is neither declared winner nor frozen.
    EXPECT_EQ(manager->koEffectCalls, 0);
    EXPECT_FALSE(player->isWinGame);
    EXPECT_FALSE(player->isFreezeeControll);
}

TEST_F(FighterTest, GuardStateTakesHoldAfterItsDelayOnlyOnceTheSlideEnds) {
    // The slide flag is set by hand, so no hit or stun is running that would clear it during the
    // wait.
    player->isKnockBack = true;
    engine::VirtualInput::Press("Defense");
    ASSERT_TRUE(StepToState(player, "Defense", 5));
    EXPECT_EQ(Int(player, "Defense"), 1);
    EXPECT_EQ(player->playerState, PlayerState::Def);
    harness.StepSeconds(0.2);
    EXPECT_FALSE(player->isDefending);
    player->isKnockBack = false;
    // Two frames are enough here because the guard's delay already ran out during the slide.
    harness.Step(2);
    EXPECT_TRUE(player->isDefending);
    const float health = player->currentHealth;
    player->GetHit(60, true, false, 0, true);
    // 5 percent of 60 is 3.
    EXPECT_FLOAT_EQ(player->currentHealth, health - 3);
    EXPECT_TRUE(player->parDefense->isPlaying());
    engine::VirtualInput::Release("Defense");
    harness.Step(2);
    EXPECT_EQ(Int(player, "Defense"), 2);
    EXPECT_FALSE(player->isDefending);
    EXPECT_FALSE(player->isUsingSkill);
    EXPECT_TRUE(player->animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
}
