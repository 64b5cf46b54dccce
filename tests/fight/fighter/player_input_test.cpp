/*
 * Feeds button presses to the player and checks which action starts, what it costs and which
 * animator states follow. A press is answered on the next step: the action is paid for from the
 * energy bar, refused with a warning when the bar is too low, or dropped silently when something
 * blocks it. Several presses in one frame are settled in a fixed order, and the earlier payment
 * counts against the later request. The last tests spawn their own fighters to check how boosts
 * and survival upgrades combine with base stats and with a transformation.
 */
#include "core/ObjectPooling.h"
#include "tests/fight/fighter/FighterFixture.h"

namespace {

std::string State(BaseController* f) { return f->animator->GetCurrentAnimatorStateInfo().name; }

}  // namespace

// Adds a record of the player's animator states to the common fixture, so a test can check the
// order in which they came.
class PlayerInputTest : public FighterTest {
protected:
    std::vector<std::string> visited;

    // Steps the frames, noting each new state the player's animator enters.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            harness.Step();
            // States are sampled once per step and repeats in a row are merged, so the list shows
            // changes and not how long each state lasted.
            if (visited.empty() || visited.back() != State(player)) visited.push_back(State(player));
        }
    }
};

TEST_F(PlayerInputTest, FiveAttackPressesChainTheComboAndTheLastHitPushes) {
    harness.StepSeconds(0.31);
    // One unit apart puts the opponent within reach, so the blows can connect.
    npc->transform->SetPosition({1, Floor(), 0});
    const float npcHealth = npc->currentHealth;
    const float mana = player->currentMana;
    std::vector<bool> pushes;
    for (int hit = 0; hit < 5; ++hit) {
        Tap("Att");
        Run(1);
        EXPECT_FLOAT_EQ(player->animator->GetFloat("Horizontal"), 0);
        // With the step above this makes 15 frames per press, which brings the next press in time
        // to chain to the next attack instead of starting over.
        Run(14);
        pushes.push_back(player->isPush);
    }
    Run(60);
    const std::vector<std::string> expected = {"Attack1", "Attack2", "Attack3", "Attack4", "Attack5", "Idle"};
    std::vector<std::string> attacks(visited.begin(), visited.end());
    // A blow from the computer can put a hit state between the attacks, and that has no bearing on
    // the order of the combo.
    attacks.erase(std::remove(attacks.begin(), attacks.end(), "Hit"), attacks.end());
    // Whether Idle comes first depends on how soon the first press shows in the animator, so both
    // openings are accepted.
    if (!attacks.empty() && attacks.front() == "Idle") attacks.erase(attacks.begin());
    EXPECT_EQ(attacks, expected);
    EXPECT_EQ(pushes, (std::vector<bool>{false, false, false, false, true}));
    // The index counts from zero, so the fifth attack leaves it at 4.
    EXPECT_EQ(player->indexCombo, 4);
    EXPECT_LT(npc->currentHealth, npcHealth);
    EXPECT_GE(pooled["HitAtkFx"], 1);
    EXPECT_FALSE(player->atkBox->activeSelf());
    EXPECT_FALSE(player->animator->GetBool("CanCombo"));
    EXPECT_FALSE(player->isLockMove);
    EXPECT_FLOAT_EQ(player->currentMana, mana + 0);
}

TEST_F(PlayerInputTest, ShotAndDashInOneFrameRequestOnlyTheShot) {
    const float mana = player->currentMana;
    Tap("Shoot");
    Tap("Dash");
    harness.Step();
    // The bar falls by the price of the shot alone. The dash is dropped without a charge or a
    // warning, though it was pressed in the same frame.
    EXPECT_FLOAT_EQ(mana - player->currentMana, General().consumerMpShoot);
    EXPECT_EQ(player->playerState, PlayerState::Shoot);
    EXPECT_EQ(Int(player, "Dash"), 0);
    EXPECT_EQ(manager->notEnoughManaCalls, 0);
}

TEST_F(PlayerInputTest, DashAndTransformInOneFrameWithAFullBarPayTheDashAndWarnForTheForm) {
    player->currentMana = player->maxPower;
    Tap("Dash");
    Tap("TranformMode");
    harness.Step();
    // The dash is paid first, and what remains no longer covers the form, so that request ends in
    // the single warning.
    EXPECT_FLOAT_EQ(player->currentMana, player->maxPower - General().consumerMpDash);
    EXPECT_EQ(player->playerState, PlayerState::Dash);
    EXPECT_EQ(Int(player, "TranformMode"), 2);
    EXPECT_EQ(manager->notEnoughManaCalls, 1);
}

TEST_F(PlayerInputTest, AttackPressDuringAShotStillSetsTheComboFlag) {
    Tap("Shoot");
    harness.Step(2);
    ASSERT_EQ(State(player), "Shoot2");
    Tap("Att");
    harness.Step();
    EXPECT_TRUE(player->animator->GetBool("CanCombo"));
}

TEST_F(PlayerInputTest, GuardIsHeldWithTheButtonAndReleasingItAlwaysWritesTwo) {
    // Held while an action runs, the guard is never requested; its release still writes 2.
    player->isUsingSkill = true;
    engine::VirtualInput::Press("Defense");
    harness.Step();
    // The test plants a 5 here, so a 2 read after the release can come from nowhere but the
    // release itself.
    player->animator->SetInteger("Defense", 5);
    engine::VirtualInput::Release("Defense");
    harness.Step();
    EXPECT_EQ(Int(player, "Defense"), 2);
    player->isUsingSkill = false;
    engine::VirtualInput::Press("Defense");
    Run(10);
    EXPECT_EQ(State(player), "Defense");
    EXPECT_TRUE(player->isDefending);
    EXPECT_TRUE(player->isLockMove);
    engine::VirtualInput::Release("Defense");
    Run(3);
    EXPECT_EQ(State(player), "Idle");
    EXPECT_EQ(player->playerState, PlayerState::None);
}

TEST_F(PlayerInputTest, UltimateAndOtherSkillRequestsPayChargeAndRelease) {
    struct Case {
        const char* button;
        const char* parameter;
        const char* charge;
        const char* release;
        PlayerState state;
        float cost;
    };
    const auto& g = General();
    for (Case c :
         {Case{"Ultimate", "Ultimate", "InitUltimate", "Ultimate", PlayerState::Ultimate, g.consumerMpUltimate},
          Case{"AnotherSkill", "AnotherSkill", "InitAnotherSkill", "AnotherSkill", PlayerState::OtherSkill,
               g.consumerMpAnotherSkill}}) {
        SCOPED_TRACE(c.button);
        // Both skills go through the same steps, so the bar is refilled and the sounds are cleared
        // for each; otherwise the sound from the first case could satisfy the second.
        player->currentMana = player->maxPower;
        soundsFX.clear();
        Tap(c.button);
        harness.Step();
        EXPECT_FLOAT_EQ(player->currentMana, player->maxPower - c.cost);
        EXPECT_EQ(player->playerState, c.state);
        EXPECT_TRUE(player->isUsingSkill);
        ASSERT_TRUE(StepToState(player, c.charge, 5));
        // The parameter is 0 during the charge and becomes 2 when the charge lets go, then stays
        // at 2 after the skill has ended.
        EXPECT_EQ(Int(player, c.parameter), 0);
        EXPECT_TRUE(HasFX("skillPowerUp"));
        EXPECT_FALSE(bounds->useNumericBoundaries);
        // The charge releases after 1 s of real time, also with the game's clock stopped.
        engine::Time::SetTimeScale(0);
        // The waits of 0.9 s and 0.15 s fall on either side of the 1 s mark: still charging at
        // 0.9, released by 1.05.
        harness.StepSeconds(0.9);
        EXPECT_EQ(State(player), c.charge);
        harness.StepSeconds(0.15);
        EXPECT_EQ(Int(player, c.parameter), 2);
        // The clock has to run again before the next states are awaited. The checks made while it
        // stands still do not abort the test, so this line is reached even if one fails.
        engine::Time::SetTimeScale(1);
        ASSERT_TRUE(StepToState(player, c.release, 5));
        EXPECT_TRUE(bounds->useNumericBoundaries);
        ASSERT_TRUE(StepToState(player, "Idle", 120));
        EXPECT_FALSE(player->isUsingSkill);
        EXPECT_FALSE(player->isLockMove);
        EXPECT_EQ(player->playerState, PlayerState::None);
        EXPECT_EQ(Int(player, c.parameter), 2);
    }
}

TEST_F(PlayerInputTest, RequestsWithoutEnergyWarnAndBlockedRequestsStaySilent) {
    player->currentMana = 0;
    for (const char* button : {"Dash", "Ultimate", "AnotherSkill", "TranformMode"}) {
        Tap(button);
        harness.Step();
    }
    EXPECT_EQ(manager->notEnoughManaCalls, 4);
    EXPECT_EQ(Int(player, "Dash"), 0);
    // An idle Ultimate parameter rests at 2 while an idle Dash rests at 0, so each value shows
    // that its action was never requested.
    EXPECT_EQ(Int(player, "Ultimate"), 2);
    player->currentMana = player->maxPower;
    // Being frozen blocks the request before energy is looked at, so a full bar stays full and the
    // warning count stays at 4.
    player->isFreezeeControll = true;
    Tap("Ultimate");
    harness.Step();
    EXPECT_EQ(player->currentMana, player->maxPower);
    EXPECT_EQ(manager->notEnoughManaCalls, 4);
}

TEST_F(PlayerInputTest, PowerUpHeldDuringAShotStartsChargingAndReleaseStopsIt) {
    player->currentMana = 100;
    Tap("Shoot");
    harness.Step();
    // Charging may begin although a shot is marked as running, whereas the same flag keeps the
    // guard from being requested.
    ASSERT_TRUE(player->isUsingSkill);
    engine::VirtualInput::Press("PowerUp");
    harness.Step();
    EXPECT_TRUE(player->isPowerUp);
    EXPECT_EQ(player->playerState, PlayerState::PowerUp);
    engine::VirtualInput::Release("PowerUp");
    harness.Step();
    EXPECT_FALSE(player->isPowerUp);
    EXPECT_FALSE(player->animator->GetBool("PowerUp"));
}

TEST_F(PlayerInputTest, BoostsApplyInVersusAndOnlyAttackAndHealthAfterATransformation) {
    PowerBoostController* boost = engine::GameObject::Create("Boost")->AddComponent<PowerBoostController>();
    // The step gives the new component time to register itself in ObjectPooling, where the fighter
    // spawned below finds it.
    harness.Step();
    ASSERT_EQ(ObjectPooling::PowerBoost.get(), boost);
    boost->isBoostAtk = boost->isBoostHp = boost->isBoostMp = true;
    mode = FightServices::Mode::VersusMode;
    // The fighter is spawned after the boosts and the mode are set, since they are applied as it
    // starts.
    PlayerController* boosted = Spawn<PlayerController>("Player/11", {0, Floor(), 0});
    EXPECT_FLOAT_EQ(boosted->inCreasedmgAtk, 1.1f);
    EXPECT_FLOAT_EQ(boosted->maxHealth, 3268 * 1.3f);
    EXPECT_FLOAT_EQ(boosted->currentHealth, 3268 * 1.3f);
    EXPECT_FLOAT_EQ(boosted->currentMana, boosted->maxPower);
    boosted->privateData.maxHp = 3758;
    // The argument is the share of health carried over. The new maximum is 3758 times 1.3, or
    // 4885.4, so the fighter goes on with 2442.7, and its energy starts from zero in spite of the
    // boost.
    boosted->SetInfoTranform(0.5f);
    EXPECT_FLOAT_EQ(boosted->maxHealth, 3758 * 1.3f);
    EXPECT_FLOAT_EQ(boosted->currentHealth, 3758 * 1.3f * 0.5f);
    EXPECT_EQ(boosted->currentMana, 0);
}

TEST_F(PlayerInputTest, AFormInSurvivalKeepsTheRunsUpgradesOnItsOwnStats) {
    mode = FightServices::Mode::Survival;
    PlayerController* fighter = Spawn<PlayerController>("Player/11", {0, Floor(), 0});
    fighter->IncreaseAtk(0.2f);
    fighter->IncreaseMaxHP(0.1f);
    fighter->IncreaseCrit(5);
    fighter->IncreaseMaxMP(0.15f);
    // The form's own stats, as the transformation loads them.
    fighter->privateData.atk = 130;
    fighter->privateData.crit = 11;
    fighter->privateData.maxHp = 3758;
    fighter->privateData.maxPower = 240;
    fighter->SetInfoTranform(0.5f);
    EXPECT_FLOAT_EQ(fighter->privateData.atk, 130 * 1.2f);
    EXPECT_FLOAT_EQ(fighter->privateData.crit, 11 + 5);
    EXPECT_FLOAT_EQ(fighter->maxHealth, 3758 * 1.1f);
    EXPECT_FLOAT_EQ(fighter->currentHealth, 3758 * 1.1f * 0.5f);
    EXPECT_FLOAT_EQ(fighter->maxPower, 240 * 1.15f);
    EXPECT_EQ(fighter->currentMana, 0);
}

TEST_F(PlayerInputTest, SurvivalUpgradesRecomputeFromTheBaseValues) {
    mode = FightServices::Mode::Survival;
    PlayerController* fighter = Spawn<PlayerController>("Player/11", {0, Floor(), 0});
    // Clearing the value held in the shared hub leaves the two calls below to make up the whole
    // bonus.
    hub->UserEmpty.valueIncreaseAttack = 0;
    fighter->IncreaseAtk(0.1f);
    fighter->IncreaseAtk(0.1f);
    // The bonuses are added up before they multiply the base: 104 times 1.2 is 124.8, where
    // compounding would give 125.84.
    EXPECT_FLOAT_EQ(fighter->privateData.atk, 104 * 1.2f);
    fighter->IncreaseCrit(5);
    EXPECT_FLOAT_EQ(fighter->privateData.crit, 8 + 5);
    hub->UserEmpty.valueNumberTheFury = 1;
    fighter->SetTargetTranform(npc->transform, false);
    // Starting 10 above half lets the next hit bring the health down to the half mark, where the
    // fury adds 0.5 to the 0.2 already gained and the factor becomes 1.7.
    fighter->currentHealth = fighter->maxHealth * 0.5f + 10;
    fighter->GetHit(10, false, false, 0, false);
    EXPECT_FLOAT_EQ(fighter->privateData.atk, 104 * 1.7f);
    fighter->RecoveryHPLost(0.9f);
    // The recovery is larger than the health that was missing, so it must stop exactly at the
    // maximum.
    EXPECT_EQ(fighter->currentHealth, fighter->maxHealth);
}
