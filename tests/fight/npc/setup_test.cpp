/*
 * Spawns opponents under different fight modes and reads back the stats, energy limits and freeze
 * that the spawn gave them. Each test writes its mode and choices into the shared hub before
 * calling Spawn, because a later change would not show what the set-up itself chose. Timed parts
 * then advance game time through the harness and look on both sides of a limit. The remaining
 * tests call the set-up methods directly on the fixture's own opponent.
 */
#include <gtest/gtest.h>

#include "tests/fight/npc/NpcFixture.h"

TEST_F(NpcTest, DifficultyTuningAndDamageFollowTheFightMode) {
    struct Case {
        Mode mode;
        // Written to both the versus and the tournament field, so a row need not say which one its
        // mode reads. Training, tutorial, fake AI and boss rows choose a value that differs from
        // their tuning, which shows that those modes ignore it.
        ModeNpc chosen;  // versus choice, tournament difficulty or story level
        ModeNpc tuning;
        float damage;
    };
    const Case cases[] = {
        {Mode::VersusMode, ModeNpc::Easy, ModeNpc::Easy, 0.7f},
        {Mode::VersusMode, ModeNpc::Normal, ModeNpc::Normal, 1},
        {Mode::VersusMode, ModeNpc::Hard, ModeNpc::Hard, 1.2f},
        {Mode::VersusMode, ModeNpc::Extreme, ModeNpc::Extreme, 1.5f},
        {Mode::Tourament, ModeNpc::Hard, ModeNpc::Hard, 1.2f},
        {Mode::Training, ModeNpc::Hard, ModeNpc::Training, 1},
        {Mode::Tutorial, ModeNpc::Hard, ModeNpc::Easy, 0.5f},
        {Mode::FakeAIReal, ModeNpc::Hard, ModeNpc::Real, 1},
        {Mode::BossHun, ModeNpc::Easy, ModeNpc::Extreme, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        mode = c.mode;
        hub->UserEmpty.versusMode = c.chosen;
        hub->touramentData.currentDifficult = c.chosen;
        auto* fresh = Spawn<NPCController>("Npc/" + std::to_string(kNpcId), {2, Floor(), 0});
        // Looked up separately by the expected difficulty. Comparing a tuning value as well as the
        // mode shows that the numbers belong to that row, not just its label.
        const ParamForModeNpc* expected = hub->dataCharacter.GetParamModeNpc(c.tuning);
        ASSERT_NE(expected, nullptr);
        EXPECT_EQ(fresh->paramForModeNpc.modeNpc, c.tuning);
        EXPECT_FLOAT_EQ(fresh->paramForModeNpc.maxTimeThinking, expected->maxTimeThinking);
        EXPECT_FLOAT_EQ(fresh->inCreasedmgAtk, c.damage);
        EXPECT_FLOAT_EQ(fresh->currentHealth, fresh->privateData.maxHp);
        EXPECT_EQ(fresh->isFakeAIReal, c.mode == Mode::FakeAIReal);
        const float maxPower = fresh->privateData.maxPower;
        // The energy figures all derive from the maximum. With maxPower 200 the opponent starts at
        // 100, gains by a speedPowerUp of 25, and has its low and medium marks at 40 and 100.
        EXPECT_FLOAT_EQ(fresh->currentMana, maxPower * 0.5f);
        EXPECT_FLOAT_EQ(fresh->speedPowerUp, maxPower * 0.125f);
        EXPECT_FLOAT_EQ(fresh->lowMana, maxPower / 5);
        EXPECT_FLOAT_EQ(fresh->mediumMana, maxPower * 0.5f);
        // The static reference follows the newest spawn, so it has to change in every round.
        EXPECT_EQ(NPCController::THIS.get(), fresh);
        // Switched off so that opponents of earlier rounds take no part in the later ones.
        fresh->gameObject->SetActive(false);
    }
}

TEST_F(NpcTest, TheOpponentWaitsThreeTenthsOfASecondOfGameTime) {
    npc = Spawn<NPCController>("Npc/" + std::to_string(kNpcId), {2, Floor(), 0});
    npc->SetTargetTranform(player->transform, false);
    // One step lets the opponent begin its wait before the clock is stopped.
    harness.Step();
    EXPECT_TRUE(npc->isFreezeeControll);
    EXPECT_TRUE(npc->canNotTakeDmg);
    // A full second of stepping at scale 0 is far longer than the wait, so the opponent can stay
    // frozen only if the wait counts scaled time.
    engine::Time::SetTimeScale(0);
    harness.StepSeconds(1);
    EXPECT_TRUE(npc->isFreezeeControll);
    EXPECT_FALSE(npc->flagThinking);
    engine::Time::SetTimeScale(1);
    // Still short of 0.3 s with the first step included; the 0.1 s further down takes the total
    // past it.
    harness.StepSeconds(0.25);
    EXPECT_TRUE(npc->isFreezeeControll);
    EXPECT_FALSE(npc->flagThinking);
    harness.StepSeconds(0.1);
    EXPECT_FALSE(npc->isFreezeeControll);
    EXPECT_FALSE(npc->canNotTakeDmg);
    // The first state is a pause, now timed.
    EXPECT_EQ(npc->currentNpcState, NPCState::Thinking);
    EXPECT_TRUE(npc->flagThinking);
}

// The maximum health depends on the tutorial flag as it was before the call. With maxHp 1000, a
// finished tutorial gives 1000 and a current health of 400; an unfinished one gives 300 and 120.
TEST_F(NpcTest, ANewFormTakesTheHealthFractionWithoutEnergy) {
    struct Case {
        bool tutorialDone;
        float maxOfHp;
    };
    for (const Case c : {Case{true, 1}, Case{false, 0.3f}}) {
        SCOPED_TRACE(c.tutorialDone);
        npc->isCompleteTutorial = c.tutorialDone;
        // Starts above zero so that the emptied energy is visible afterwards.
        npc->currentMana = 100;
        npc->SetInfoTranform(0.4f);
        const float maxHp = npc->privateData.maxHp;
        EXPECT_FLOAT_EQ(npc->maxHealth, maxHp * c.maxOfHp);
        EXPECT_FLOAT_EQ(npc->currentHealth, maxHp * c.maxOfHp * 0.4f);
        EXPECT_EQ(npc->currentMana, 0);
        // True even in the round that began with false: the call itself marks the tutorial as
        // complete.
        EXPECT_TRUE(npc->isCompleteTutorial);
    }
}

TEST_F(NpcTest, BossHuntPercentagesNeverHideAHitOrALivingBoss) {
    npc->maxHealth = 1000;
    struct Remaining {
        float health;
        int percent;
        float saved;  // the saved fraction afterwards; -1: left as it was
    };
    for (const Remaining c :
         {Remaining{4, 1, 0.01f}, Remaining{0, 0, 0}, Remaining{555, 56, -1}, Remaining{1000, 100, -1}}) {
        SCOPED_TRACE(c.health);
        // Reset in each round, so that a fraction the call leaves alone can be told from one it
        // writes.
        hub->UserEmpty.percentHpBossHunting = 0.5f;
        npc->currentHealth = c.health;
        // Of 1000 health, 4 is 0.4 percent but reads as 1, since 0 is kept for a dead boss; 555 is
        // 55.5 percent and reads as 56.
        EXPECT_EQ(npc->PercentHpRemaining(), c.percent);
        EXPECT_FLOAT_EQ(hub->UserEmpty.percentHpBossHunting, c.saved < 0 ? 0.5f : c.saved);
    }
    struct Taken {
        float saved;
        float health;
        int percent;
    };
    for (const Taken c :
         {Taken{1, 2, 99}, Taken{1, 1000, 0}, Taken{1, 997, 1}, Taken{1, 0, 100}, Taken{0.6f, 300, 30}}) {
        SCOPED_TRACE(c.health);
        hub->UserEmpty.percentHpBossHunting = c.saved;
        npc->currentHealth = c.health;
        // Damage is the saved fraction minus what is left. From 0.6 down to 300 of 1000 gives 30.
        // A boss at 2 has lost 99.8 percent but reads 99, because 100 would mean dead, while a
        // scratch of 3 reads 1 instead of 0.
        EXPECT_EQ(npc->PercentHpYourDmg(), c.percent);
    }
}

TEST_F(NpcTest, StoryLevelsAndHuntedBossesBringTheirOwnStats) {
    // Level 1 is read below, so the list needs at least two entries.
    ASSERT_GT(hub->storyDataConstance.elementStoryData.size(), 1u);
    mode = Mode::StoryMode;
    hub->storyData.currentMapOpen = 1;
    const ElementStoryData& level = hub->storyDataConstance.elementStoryData[1];
    struct Case {
        int id;
        bool transformed;
    };
    for (const Case c : {Case{98, true}, Case{99, false}}) {
        SCOPED_TRACE(c.id);
        // The level's stats are the same for both ids; only the transformed form depends on the
        // id.
        hub->idNpcChoose = c.id;
        auto* story = Spawn<NPCController>("Npc/" + std::to_string(kNpcId), {2, Floor(), 0});
        EXPECT_FLOAT_EQ(story->privateData.maxHp, level.characterStoryData.maxHp);
        EXPECT_FLOAT_EQ(story->currentHealth, level.characterStoryData.maxHp);
        EXPECT_EQ(story->paramForModeNpc.modeNpc, level.modeNPC);
        EXPECT_EQ(story->isTransformMode, c.transformed);
        story->gameObject->SetActive(false);
    }

    mode = Mode::BossHun;
    BossWithDay day;
    // A copy of the fixture's stats, with the health changed to a figure that can only come from
    // the boss list.
    CharacterPrivateData boss = npc->privateData;
    boss.maxHp = 5000;
    day.listPrivateBossData = {boss};
    hub->bossData.listBossInWeakend = {day};
    hub->UserEmpty.indexBossWeak = 0;
    hub->UserEmpty.indexBossHunting = 0;
    // The hunt resumes from the saved fraction: 0.4 of 5000 leaves 2000, while the maximum stays
    // at 5000.
    hub->UserEmpty.percentHpBossHunting = 0.4f;
    auto* hunted = Spawn<NPCController>("Npc/" + std::to_string(kNpcId), {2, Floor(), 0});
    EXPECT_FLOAT_EQ(hunted->maxHealth, 5000);
    EXPECT_FLOAT_EQ(hunted->currentHealth, 2000);
    EXPECT_TRUE(hunted->isTransformMode);
    hunted->gameObject->SetActive(false);

    enginetest::LogCapture log;
    // The day holds a single boss, so index 3 is out of range. The spawn must still return an
    // opponent and log the day and boss indexes as 0/3.
    hub->UserEmpty.indexBossHunting = 3;
    Spawn<NPCController>("Npc/" + std::to_string(kNpcId), {2, Floor(), 0})->gameObject->SetActive(false);
    EXPECT_TRUE(log.Contains("no hunted boss 0/3"));
}

TEST_F(NpcTest, TheTutorialsLastFightPlacesThenReleasesTheOpponent) {
    npc->isTutorialFreezee = true;
    npc->isCompleteTutorial = false;
    // Position, freeze and the reduced health are in place as soon as this returns; the flipped
    // scale is checked only after some steps.
    npc->BeforeCompleteTut({3, Floor(), 0});
    EXPECT_TRUE(npc->isFreezeeControll);
    EXPECT_EQ(npc->currentNpcState, NPCState::None);
    EXPECT_FLOAT_EQ(npc->currentHealth, npc->privateData.maxHp * 0.3f);
    EXPECT_FLOAT_EQ(npc->transform->position().x, 3);
    harness.StepSeconds(0.1);
    EXPECT_FLOAT_EQ(npc->transform->localScale().y, -1);

    // The match controller has waited its intro before this call: the opponent is the
    // tutorial's no longer at once, and fights after its one second of release.
    npc->paramForModeNpc.decisionData = TableOf(NPCState::MoveFollow);
    npc->RestartTutorial();
    EXPECT_FALSE(npc->isTutorialFreezee);
    EXPECT_TRUE(npc->isCompleteTutorial);
    // The release takes one second: at 0.95 s the opponent is still frozen at exactly x 3, and at
    // 1.05 s it is free. The next 0.2 s cover its first decision and more than 0.2 units of
    // walking.
    harness.StepSeconds(0.95);
    EXPECT_TRUE(npc->isFreezeeControll);
    EXPECT_EQ(npc->transform->position().x, 3);
    harness.StepSeconds(0.1);
    EXPECT_FALSE(npc->isFreezeeControll);
    harness.StepSeconds(0.2);
    EXPECT_EQ(npc->currentNpcState, NPCState::MoveFollow);
    EXPECT_LT(npc->transform->position().x, 3 - 0.2f);
}
