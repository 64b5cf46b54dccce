#include <cmath>

#include "tests/flow/match/MatchFixture.h"

namespace {

using ResultTest = MatchTest;

struct Dispatch {
    FightMode mode;
    bool win;
    const char* screen;  // the result screen called, or null for none
    const char* call;
};

TEST_F(ResultTest, GoesToTheResultScreenOfTheMode) {
    hub->storyData.isFirstWins.assign(10, true);
    StartMatch(FightMode::StoryMode);
    ASSERT_TRUE(StepToFight());
    const Dispatch table[] = {
        {FightMode::StoryMode, false, "WinLoseStory", "ShowFirstDie"},
        {FightMode::VersusMode, true, nullptr, nullptr},
        // The PVP screen stands down outside a PVP match too; its own tests play a fight to it.
        {FightMode::FakeAIReal, true, nullptr, nullptr},
        {FightMode::FakeAIReal, false, nullptr, nullptr},
        // The survival screen stands down outside a survival match; its own tests show its call.
        {FightMode::Survival, false, nullptr, nullptr},
        {FightMode::Survival, true, nullptr, nullptr},
        {FightMode::Training, true, nullptr, nullptr},
        {FightMode::Training, false, nullptr, nullptr},
        {FightMode::None, true, nullptr, nullptr},
        {FightMode::None, false, nullptr, nullptr},
    };
    // The story result is the real screen: its revive offer tells that it was reached. The
    // tutorial's result screen is tested with the tutorial: it stands down once the tutorial
    // is done, as it is here; so do the versus, tournament, boss hunt and survival results
    // and PVP results outside their own fights (their own tests play a fight to them).
    EXPECT_FALSE(GameManager::WinLosePVP);
    for (const Dispatch& row : table) {
        SCOPED_TRACE(std::to_string(static_cast<int>(row.mode)) + (row.win ? " win" : " lose"));
        GameManager::WinLoseStory->cgRevive->SetShown(false);
        holder->fightMode = row.mode;
        row.win ? manager->GameWin() : manager->GameLose();
        const bool story = row.screen && std::string(row.screen) == "WinLoseStory";
        EXPECT_EQ(engine::UiDriver::IsShown("WinLoseStory/Revive"), story);
    }
    EXPECT_TRUE(adstest::Destinations(*ads).empty());
}

TEST_F(ResultTest, StoryWinShowsTheThreeMissions) {
    hub->storyData.isFirstWins.assign(10, true);
    StartMatch(FightMode::StoryMode);
    ASSERT_TRUE(StepToFight());
    manager->GameWin();
    EXPECT_FALSE(manager->isTimerRunning());
    // Won at once with full health: both missions earned.
    EXPECT_EQ(GameManager::WinLoseStory->listMission, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(hub->listMissionStory[0].saveMissionStars, (std::vector<int>{1, 1, 1}));
    EXPECT_TRUE(engine::UiDriver::IsShown("WinLoseStory/Win"));
}

TEST_F(ResultTest, VersusOffersTheReviveUntilItWasUsed) {
    StartMatch(FightMode::VersusMode);
    ASSERT_TRUE(StepToFight());
    manager->GameLose();
    EXPECT_TRUE(engine::UiDriver::IsShown("WinLoseVersus/Revive"));
    EXPECT_FALSE(engine::UiDriver::IsShown("WinLoseVersus/Lose"));
    holder->isFirstDiePlayer = true;
    manager->GameLose();
    EXPECT_TRUE(engine::UiDriver::IsShown("WinLoseVersus/Lose"));
    EXPECT_FALSE(engine::UiDriver::IsShown("WinLoseVersus/Revive"));

    // The quit ends the versus match and goes home, where the versus screen does not reopen.
    holder->isVersusLoadPanel = true;
    ASSERT_TRUE(engine::UiDriver::Click("WinLoseVersus/Lose/BtnQuit"));
    EXPECT_FALSE(holder->isVersusLoadPanel);
    EXPECT_FALSE(holder->isFirstDiePlayer);
    EXPECT_EQ(hub->idNpcChoose, 0);
    EXPECT_EQ(adstest::Destinations(*ads), std::vector<TypeInterstitial>{TypeInterstitial::Claim});
}

TEST_F(ResultTest, TournamentWinRecordsTheWaveAndGoesHome) {
    hub->touramentData.wave = 1;
    hub->touramentData.isWaveWin.assign(5, false);
    StartMatch(FightMode::Tourament);
    ASSERT_TRUE(StepToFight());
    manager->GameWin();
    EXPECT_TRUE(hub->touramentData.isWaveWin[1]);
    EXPECT_EQ(hub->touramentData.wave, 2);
    EXPECT_FALSE(engine::UiDriver::IsShown("WinLoseTourament/Revive"));
    EXPECT_EQ(adstest::Destinations(*ads), std::vector<TypeInterstitial>{TypeInterstitial::Claim});
}

// Missions 1 and 2 of a story win: at least 30 s left, strictly more than half the health.
TEST_F(ResultTest, StoryMissionsAtTheirBoundaries) {
    hub->storyData.isFirstWins.assign(10, true);
    hub->storyData.currentMapOpen = 0;
    StartMatch(FightMode::StoryMode);
    ASSERT_TRUE(StepToFight());
    // A clock on a quarter second, so that now + 30 s is exact in floats.
    ASSERT_TRUE(harness.StepUntil([] { return std::fmod(engine::Time::time(), 0.25f) == 0; }, 15));
    const float now = engine::Time::time();
    struct Case {
        float left;
        float healthShare;
        std::vector<int> saved;
        int mission1;
        int mission2;
    };
    const Case cases[] = {
        {30.0f, 0.75f, {1, 0, 0}, 1, 1}, {29.9f, 0.75f, {1, 0, 0}, 0, 1}, {29.9f, 0.75f, {1, 1, 0}, 1, 1},
        {100.0f, 0.5f, {1, 0, 0}, 1, 0}, {100.0f, 0.5f, {1, 0, 1}, 1, 1}, {100.0f, 0.51f, {1, 0, 0}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.left) + " s left, health " + std::to_string(c.healthShare));
        hub->listMissionStory.assign(1, MissionStoryMap(c.saved));
        manager->timeEndInRound = now + c.left;
        if (c.left == 30.0f) {
            ASSERT_EQ(manager->timeEndInRound - engine::Time::time(), 30.0f);
        }
        manager->healthPlayerStart = 1000;
        Player()->currentHealth = 1000 * c.healthShare;
        manager->CheckStarCollect();
        EXPECT_EQ(manager->mission0, 1);
        EXPECT_EQ(manager->mission1, c.mission1);
        EXPECT_EQ(manager->mission2, c.mission2);
    }
}

}  // namespace
