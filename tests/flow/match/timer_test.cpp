#include <cmath>

#include "tests/flow/match/MatchFixture.h"

namespace {

using TimerTest = MatchTest;

TEST_F(TimerTest, CountsDownFromTheIntroAndTimesOutAsAFatalHitAfter210Seconds) {
    StartMatch(FightMode::VersusMode);
    const float introStart = engine::Time::time();
    ASSERT_TRUE(StepToFight());
    ASSERT_TRUE(manager->isTimerRunning());
    const float start = manager->timeEndInRound - GameManager::kRoundSeconds;
    EXPECT_NEAR(start - introStart, GameManager::kIntroSeconds, 1.0f / 60);
    EXPECT_EQ(TimeText(), "3:29");
    harness.StepSeconds(1);
    EXPECT_EQ(TimeText(), "3:28");
    harness.StepSeconds(88);
    EXPECT_EQ(TimeText(), "2:00");
    harness.StepSeconds(1);
    EXPECT_EQ(TimeText(), "1:59");

    // A pause stops the timer: no game time passes at time scale 0.
    engine::Time::SetTimeScale(0);
    harness.StepSeconds(30);
    EXPECT_EQ(TimeText(), "1:59");
    engine::Time::SetTimeScale(1);

    ASSERT_TRUE(harness.StepUntil([this] { return TimeText() == "0:00"; }, 120 * 60));
    EXPECT_FALSE(manager->isEndgame);
    EXPECT_GT(Player()->currentHealth, 0);
    ASSERT_TRUE(harness.StepUntil([this] { return manager->isEndgame; }, 70));
    EXPECT_FLOAT_EQ(engine::Time::time() - start, GameManager::kRoundSeconds);
    EXPECT_LE(Player()->currentHealth, 0);
    EXPECT_TRUE(Player()->isDead);

    // The time-out is a loss, and a loss after a time-out offers no revive.
    ASSERT_TRUE(harness.StepUntil([] { return engine::UiDriver::IsShown("WinLoseVersus/Lose"); }, 600));
    EXPECT_FALSE(engine::UiDriver::IsShown("WinLoseVersus/Revive"));
}

TEST_F(TimerTest, RunsOnlyInTimedModes) {
    struct Case {
        FightMode mode;
        bool timed;
        bool timeFrameShown;
        bool timeTextShown;
    };
    const Case cases[] = {
        {FightMode::StoryMode, true, true, true},  {FightMode::BossHun, true, true, true},
        {FightMode::None, true, true, true},       {FightMode::Training, false, true, false},
        {FightMode::Survival, false, true, false}, {FightMode::FakeAIReal, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // A story level already won shows no opening dialogue.
        hub->storyData.isFirstWins.assign(10, true);
        StartMatch(c.mode);
        ASSERT_TRUE(StepToFight());
        EXPECT_EQ(manager->isTimerRunning(), c.timed);
        EXPECT_EQ(manager->objTime->activeSelf(), c.timeFrameShown);
        EXPECT_EQ(manager->txtTime->gameObject->activeSelf(), c.timeTextShown);
    }
}

TEST_F(TimerTest, SurvivalShowsTheRoundCountedFromOne) {
    // A round left from an earlier run: the fight scene starts a new run at round 0.
    hub->UserEmpty.roundSurvival = 4;
    StartMatch(FightMode::Survival);
    EXPECT_TRUE(manager->txtSurvivalRound->gameObject->activeSelf());
    EXPECT_EQ(manager->txtSurvivalRound->text, "Round:1");
}

// The player falls with 5 s left and lies there for 10 s: the round cannot run out
// before the revive, and after it the last 5 s run on.
TEST_F(TimerTest, StandsStillFromTheKnockOutUntilTheRevive) {
    StartMatch(FightMode::VersusMode);
    ASSERT_TRUE(StepToFight());
    const float start = manager->timeEndInRound - GameManager::kRoundSeconds;
    ASSERT_TRUE(harness.StepUntil([this] { return TimeText() == "0:05"; }, 210 * 60));
    harness.StepSeconds(0.5);
    Player()->GetHit(1e6f, false, false, 0, true);
    harness.Step();
    ASSERT_TRUE(manager->isTimerHeld());
    const float endBefore = manager->timeEndInRound;

    bool offered = false;
    for (int frame = 0; frame < 10 * 60; ++frame) {
        harness.Step();
        offered = offered || engine::UiDriver::IsShown("WinLoseVersus/Revive");
    }
    EXPECT_EQ(TimeText(), "0:05");
    EXPECT_FALSE(manager->isEndgame);
    ASSERT_TRUE(offered) << "the fall offers the revive";

    engine::Time::SetTimeScale(1);
    const float revivedAt = engine::Time::time();
    Player()->RegenPercentHp(0.5f);
    harness.Step();
    EXPECT_FALSE(manager->isTimerHeld());
    EXPECT_TRUE(manager->isTimerRunning());
    const float heldFor = manager->timeEndInRound - endBefore;
    EXPECT_GT(heldFor, 0);
    EXPECT_NEAR(manager->timeEndInRound - revivedAt, 5.5f, 1.0f / 30);

    // What was left of the interrupted second, then the last five.
    ASSERT_TRUE(harness.StepUntil([this] { return TimeText() == "0:04"; }, 60));
    EXPECT_NEAR(engine::Time::time() - revivedAt, 0.5f, 1.0f / 30);
    ASSERT_TRUE(harness.StepUntil([this] { return manager->isEndgame; }, 6 * 60));
    EXPECT_NEAR(engine::Time::time(), manager->timeEndInRound, 1.0f / 30);
    EXPECT_NEAR(engine::Time::time() - start, GameManager::kRoundSeconds + heldFor, 1.0f / 30);
}

}  // namespace
