/*
 * Follows the player's energy through shots, charging, dashes, transformation and the tutorial's
 * smaller bar. Most tests tap or hold a virtual button, step the harness until the animator
 * reaches a named state, and compare the energy before and after. Time matters throughout: the
 * transformation stops the game clock, so its phases are measured with unscaled time. A
 * transformation may also replace the player's object, after which PlayerController::THIS and not
 * the fixture's pointer names the live fighter.
 */
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "tests/fight/fighter/FighterFixture.h"

namespace {

// Sets the stored state of a form's record, which the transformation test needs before the button
// is tapped. ASSERT_NE requires a void function, and a failure leaves only this helper.
void SetFormState(ObjectPooling* hub, int id, TranformState state) {
    ElementDataCharacter* record = hub->GetDataCollectElementById(id);
    ASSERT_NE(record, nullptr);
    record->tranformState = state;
}

}  // namespace

TEST_F(FighterTest, QuickShotsCostMoreUpToFiveTimesAndTheCounterResetsAfterThreeRealSeconds) {
    const float base = General().consumerMpShoot;
    // The six shots cost 1 + 2 + 3 + 4 + 5 + 5 = 20 times the base price, so the bar is filled
    // well beyond a single shot.
    player->currentMana = 1000;
    const float expected[] = {1, 2, 3, 4, 5, 5};
    // The two shooting clips alternate, and the first shot uses Shoot2.
    const char* states[] = {"Shoot2", "Shoot1", "Shoot2", "Shoot1", "Shoot2", "Shoot1"};
    for (int i = 0; i < 6; ++i) {
        const float before = player->currentMana;
        Tap("Shoot");
        harness.Step();
        // The price is taken in the frame of the tap, before the shooting state is waited for.
        EXPECT_FLOAT_EQ(before - player->currentMana, expected[i] * base) << i;
        EXPECT_EQ(player->playerState, PlayerState::Shoot);
        ASSERT_TRUE(StepToState(player, states[i], 5)) << i;
        ASSERT_TRUE(StepToState(player, "Idle", 60)) << i;
        EXPECT_FALSE(player->isUsingSkill);
        EXPECT_EQ(player->playerState, PlayerState::None);
    }
    // The text shows the price of the next shot, which stays at five times the base once the limit
    // is reached.
    EXPECT_EQ(player->CurrentManaShoot(), std::to_string(static_cast<int>(5 * base)));
    // Three seconds of real time pass even while the game's clock stands still.
    engine::Time::SetTimeScale(0);
    harness.StepSeconds(3.05);
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(player->currentNumberShoot, 1);
    const float before = player->currentMana;
    Tap("Shoot");
    harness.Step();
    EXPECT_FLOAT_EQ(before - player->currentMana, base);
}

TEST_F(FighterTest, ShotWithoutEnoughEnergyWarnsAndRequestsNothing) {
    // One unit short of the price is already too little. The tap must warn once, not on each of
    // the three frames.
    player->currentMana = General().consumerMpShoot - 1;
    Tap("Shoot");
    harness.Step(3);
    EXPECT_EQ(manager->notEnoughManaCalls, 1);
    EXPECT_FALSE(player->isUsingSkill);
    EXPECT_TRUE(player->animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
}

TEST_F(FighterTest, PowerUpChargesAfterAFifthOfASecondUntilTheBarIsFull) {
    player->currentMana = 0;
    // Two units above the floor, so the charging effect has to choose its in-air animation.
    player->transform->SetPosition({-2, Floor() + 2, 0});
    engine::VirtualInput::Press("PowerUp");
    ASSERT_TRUE(StepToState(player, "PowerUp", 5));
    EXPECT_EQ(player->playerState, PlayerState::PowerUp);
    EXPECT_TRUE(player->effectPowerUp->gameObject->activeSelf());
    EXPECT_EQ(player->effectPowerUp->state().GetCurrent(0)->animationName(), "Buff_Start_In_Air");
    EXPECT_EQ(Voice(player).back(), "chargeMana");
    // 0.18 s is just inside the delay of 0.2 s, so nothing may have been added yet.
    harness.StepSeconds(0.18);
    EXPECT_EQ(player->currentMana, 0);
    harness.StepSeconds(1.0);
    // After 1.18 s in all, less the delay, about 0.98 s has charged. At an eighth of the bar per
    // second, 125 fits a bar of about 1000; the tolerance takes up the missing part and the frame
    // steps.
    EXPECT_NEAR(player->currentMana, 125, 5);
    EXPECT_FLOAT_EQ(player->speedPowerUp, player->privateData.maxPower * 0.125f);
    // At an eighth of the bar per second, filling it from empty takes about eight seconds of game
    // time.
    ASSERT_TRUE(harness.StepUntil([this] { return !player->animator->GetBool("PowerUp"); }, 600));
    EXPECT_EQ(player->currentMana, player->maxPower);
    harness.Step(2);
    EXPECT_FALSE(player->effectPowerUp->gameObject->activeSelf());
    EXPECT_FALSE(player->isLockMove);
    EXPECT_EQ(player->playerState, PlayerState::None);
    // A full bar starts no charging.
    engine::VirtualInput::Release("PowerUp");
    // The release gets a frame of its own, so that the following press counts as a new one.
    harness.Step();
    engine::VirtualInput::Press("PowerUp");
    harness.Step(3);
    EXPECT_FALSE(player->isPowerUp);
}

TEST_F(FighterTest, EnergyFromHitsIsCappedAtTheMaximum) {
    player->currentMana = player->maxPower - 10;
    // The hit would give up to 300 energy, but only 10 fit below the maximum.
    player->GetHit(300, false, false, 0, false);
    EXPECT_EQ(player->currentMana, player->maxPower);
}

TEST_F(FighterTest, DashTravelsSevenAndAHalfUnitsPastTheOpponentAndPays) {
    npc->transform->SetPosition({1, Floor(), 0});
    const float before = player->currentMana;
    Tap("Dash");
    harness.Step();
    EXPECT_FLOAT_EQ(before - player->currentMana, General().consumerMpDash);
    ASSERT_TRUE(StepToState(player, "Dash", 5));
    EXPECT_EQ(Int(player, "Dash"), 2);
    EXPECT_TRUE(player->isFreezeeControll);
    EXPECT_EQ(Voice(player).back(), "dashSound");
    harness.StepSeconds(0.25);
    // From x = -2 the dash ends at 5.5, well past the opponent at 1, so the other fighter does not
    // block it.
    EXPECT_NEAR(player->transform->position().x, -2 + 7.5f, 1e-3);
    ASSERT_TRUE(StepToState(player, "Idle", 10));
    EXPECT_EQ(Int(player, "Dash"), 3);
    EXPECT_FALSE(player->isUsingSkill);
    EXPECT_FALSE(player->isFreezeeControll);
    EXPECT_EQ(player->playerState, PlayerState::None);
}

TEST_F(FighterTest, DashEndIsClampedIntoTheArena) {
    const auto& g = General();
    // Three units from the edge, a full dash of 7.5 would end 4.5 units outside the arena.
    player->transform->SetPosition({g.rightBound - 3, Floor(), 0});
    npc->transform->SetPosition({g.rightBound - 1, Floor(), 0});
    player->currentMana = 1000;
    Tap("Dash");
    harness.StepSeconds(0.4);
    EXPECT_NEAR(player->transform->position().x, g.rightBound, 1e-3);
}

TEST_F(FighterTest, TransformationInPlaceStopsTimeAndTakesTheFormStats) {
    // With this state on the form's record the fighter keeps its object and only changes its
    // stats; the next test leaves the record alone and gets a new object.
    SetFormState(hub, kPlayerFormId, TranformState::TranformAwaken);
    npc->transform->SetPosition({2, Floor(), 0});
    harness.StepSeconds(0.31);
    // Half health makes the carry-over visible: the share is kept, not the amount, so 3758 * 0.5 =
    // 1879 afterwards.
    player->currentHealth = player->maxHealth * 0.5f;
    player->currentMana = player->maxPower;
    Tap("TranformMode");
    harness.Step();
    EXPECT_EQ(player->currentMana, 0);
    ASSERT_TRUE(StepToState(player, "TranformMode", 5));
    // Measured in unscaled time, because the scaled clock stands still during the transformation.
    const float start = engine::Time::unscaledTime();
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(Int(player, "TranformMode"), 0);
    EXPECT_TRUE(player->canNotTakeDmg);
    EXPECT_TRUE(npc->isFreezeeControll);
    EXPECT_TRUE(player->parTranformMode->activeSelf());
    ASSERT_TRUE(harness.StepUntil([this] { return player->isTransformMode; }, 200));
    // The new stats arrive about 1.2 s in, while time is still stopped; the clock resumes only at
    // about 1.8 s.
    EXPECT_NEAR(engine::Time::unscaledTime() - start, 1.2f, 0.05f);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(player->privateData.atk, 125);
    EXPECT_FLOAT_EQ(player->maxHealth, 3758);
    EXPECT_FLOAT_EQ(player->currentHealth, 3758 * 0.5f);
    EXPECT_TRUE(player->parAwakening->isPlaying());
    ASSERT_TRUE(harness.StepUntil([] { return engine::Time::timeScale() == 1; }, 200));
    EXPECT_NEAR(engine::Time::unscaledTime() - start, 1.8f, 0.05f);
    EXPECT_EQ(Int(player, "TranformMode"), 2);
    EXPECT_FALSE(player->isFreezeeControll);
    EXPECT_FALSE(player->parTranformMode->activeSelf());
    // The shock at 4 units pushes the opponent with a stun of (8 - 4) / 5.
    EXPECT_TRUE(npc->isKnockPush);
    EXPECT_NEAR(npc->timeFreezeeMove, 0.8f, 0.01f);
    // Invulnerability outlasts the time stop, so the player cannot be struck in the moment the
    // fight resumes.
    EXPECT_TRUE(player->canNotTakeDmg);
    harness.StepSeconds(0.25);
    EXPECT_FALSE(player->canNotTakeDmg);
    EXPECT_TRUE(player->gameObject->IsAlive());
}

TEST_F(FighterTest, TransformationByANewObjectReplacesTheFighterAndReleasesAFarOpponent) {
    // With the player at x = -2 this is 6.5 units away, beyond the shock's reach.
    npc->transform->SetPosition({4.5f, Floor(), 0});
    harness.StepSeconds(0.31);
    player->currentHealth = player->maxHealth * 0.25f;
    player->currentMana = player->maxPower;
    PlayerController* old = player;
    // The reference turns false once the object is destroyed, which a raw pointer could not show.
    // The raw pointer old may be used only until then.
    engine::Ref<engine::GameObject> oldObject = old->gameObject;
    Tap("TranformMode");
    ASSERT_TRUE(harness.StepUntil([this] { return PlayerController::THIS.get() != player; }, 200));
    PlayerController* form = PlayerController::THIS.get();
    EXPECT_EQ(form->CharacterID, CharacterID::C_10PemmoForm);
    EXPECT_EQ(manager->objPlayer.get(), form->gameObject);
    // The replaced fighter is hidden at once but still exists, so its position can be compared
    // with the form's.
    EXPECT_FALSE(old->meshRenderPlayer->enabled());
    EXPECT_TRUE(form->isTransformMode);
    // A quarter of the health carries over as a quarter of the form's maximum, 939.5.
    EXPECT_FLOAT_EQ(form->currentHealth, 3758 * 0.25f);
    EXPECT_EQ(form->currentMana, 0);
    EXPECT_EQ(form->transform->position(), old->transform->position());
    // Both directions must be rebound, or the opponent would keep aiming at an object about to be
    // destroyed.
    EXPECT_EQ(npc->targetBase.get(), form);
    EXPECT_EQ(form->targetBase.get(), npc);
    EXPECT_TRUE(form->isFreezeeControll);
    ASSERT_TRUE(harness.StepUntil([] { return engine::Time::timeScale() == 1; }, 200));
    // 6.5 units away: no shock, the opponent is released 0.2 s of real time later.
    EXPECT_FALSE(npc->isKnockPush);
    EXPECT_TRUE(npc->isFreezeeControll);
    harness.StepSeconds(0.25);
    EXPECT_FALSE(npc->isFreezeeControll);
    EXPECT_FALSE(oldObject);
    EXPECT_FALSE(form->isFreezeeControll);
    EXPECT_FALSE(form->canNotTakeDmg);
}

TEST_F(FighterTest, FormChangeWaitsForASlowTemplateLoadAndTheStepsAfterItWaitToo) {
    npc->transform->SetPosition({4.5f, Floor(), 0});
    harness.StepSeconds(0.31);
    // A load this long outlasts the time stop and the further half second, so the swap comes after
    // the clock has resumed.
    engine::Assets::SetAsyncFrames(180);
    player->currentMana = player->maxPower;
    engine::Ref<engine::GameObject> oldObject = player->gameObject;
    Tap("TranformMode");
    ASSERT_TRUE(harness.StepUntil([] { return engine::Time::timeScale() == 1; }, 200));
    harness.StepSeconds(0.5);
    EXPECT_EQ(PlayerController::THIS.get(), player);
    EXPECT_TRUE(oldObject);
    // The opponent's release follows the swap and not the clock, so it stays frozen while the load
    // runs.
    EXPECT_TRUE(npc->isFreezeeControll);
    ASSERT_TRUE(harness.StepUntil([this] { return PlayerController::THIS.get() != player; }, 200));
    EXPECT_TRUE(oldObject);
    harness.StepSeconds(0.25);
    EXPECT_FALSE(oldObject);
    EXPECT_FALSE(npc->isFreezeeControll);
}

TEST_F(FighterTest, BeforeTheTutorialIsDoneTheBarHoldsFourHundredAndChargesThreeTimesFaster) {
    // The key must be gone before the learner is spawned, since the fighter made with it present
    // uses the full bar.
    engine::PlayerPrefs::DeleteKey("Tutorial");
    PlayerController* learner = Spawn<PlayerController>("Player/11", {0, Floor(), 0});
    EXPECT_FALSE(learner->isCompleteTutorial);
    EXPECT_EQ(learner->maxPower, 400);
    EXPECT_EQ(learner->currentMana, 200);
    // Charging is enabled by hand and UpdateBuff called directly, so each addition can be checked
    // without the charging state.
    learner->isCanBuffMana = true;
    learner->currentMana = 345;
    harness.Step();
    learner->UpdateBuff();
    EXPECT_NEAR(learner->currentMana, 345 + engine::Time::deltaTime() * learner->speedPowerUp * 3, 1e-3);
    learner->UpdateBuff();
    // The second call charges further but must not report the step again.
    EXPECT_EQ(std::count(tutorialSteps.begin(), tutorialSteps.end(), "ConditionPowerUp1"), 1);
    learner->currentMana = 399;
    learner->UpdateBuff();
    // Any addition above 1 is cut off at 400. The full-bar step is then counted after one more
    // call, and must have been reported once.
    EXPECT_EQ(learner->currentMana, 400);
    learner->UpdateBuff();
    EXPECT_EQ(std::count(tutorialSteps.begin(), tutorialSteps.end(), "ConditionPowerMax"), 1);
}

TEST_F(FighterTest, BeforeTheTutorialIsDoneAFullBarPaysTheUltimateAndTheOtherSkill) {
    harness.StepSeconds(0.31);
    engine::PlayerPrefs::DeleteKey("Tutorial");
    PlayerController* learner = Spawn<PlayerController>("Player/11", {-4, Floor(), 0});
    learner->SetTargetTranform(npc->transform, false);
    manager->objPlayer = learner->gameObject;
    // The fixture's player is switched off, so that only the learner answers the buttons.
    player->gameObject->SetActive(false);
    ASSERT_EQ(learner->maxPower, 400);
    struct Case {
        const char* button;
        const char* chargeState;
        const char* step;
        float cost;
    };
    const Case cases[] = {
        {"Ultimate", "InitUltimate", "ConditionUltimate", General().consumerMpUltimate},
        {"AnotherSkill", "InitAnotherSkill", "ConditionAnotherSkill", General().consumerMpAnotherSkill}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(StepToState(learner, "Idle", 300));
        // Charged to the top of the tutorial's bar.
        learner->currentMana = 0;
        engine::VirtualInput::Press("PowerUp");
        // Charging through the button proves that the tutorial's bar of 400 counts as full power.
        ASSERT_TRUE(harness.StepUntil([learner] { return learner->IsFullPower(); }, 600));
        engine::VirtualInput::Release("PowerUp");
        ASSERT_TRUE(StepToState(learner, "Idle", 10));
        // Charging reports steps of its own; clearing them leaves only those caused by the skill.
        tutorialSteps.clear();
        Tap(c.button);
        harness.Step();
        EXPECT_EQ(manager->notEnoughManaCalls, 0);
        EXPECT_EQ(std::count(tutorialSteps.begin(), tutorialSteps.end(), c.step), 1);
        // The skill takes its price and not the whole bar, leaving 400 minus the cost.
        EXPECT_FLOAT_EQ(learner->currentMana, 400 - c.cost);
        EXPECT_TRUE(learner->animator->GetCurrentAnimatorStateInfo().IsName(c.chargeState));
    }
}
