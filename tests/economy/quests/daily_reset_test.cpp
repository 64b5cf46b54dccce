#include <string>

#include "core/hub/RecordStore.h"
#include "core/records/StaticValue.h"
#include "economy/quests/DailyQuestReset.h"
#include "engine/ui/Text.h"
#include "tests/economy/quests/QuestFixture.h"
#include "tests/support/TempFolder.h"

namespace {

using enum QuestAchievementEnum;
using enum MissionState;
using questtest::Goal;
using questtest::QuestGame;
using questtest::SetClock;

// A day's play: one versus start, one spin claimed.
void Play(ObjectPooling* hub) {
    hub->questData.SetProgress(QuestVersus1Time, 1, false);
    hub->questData.SetProgress(QuestSpin1Time, 1, false);
    hub->questData.SetClaim(QuestSpin1Time);
}

float Progress(ObjectPooling* hub, QuestAchievementEnum id) {
    return hub->questData.GetQuestAchievementById(id)->numberMissionComplete;
}

bool Untouched(ObjectPooling* hub) {
    for (const auto& goal : hub->questData.listQuestAchievementElement) {
        if (goal.numberMissionComplete != 0 || goal.missionState != CannotClaim) return false;
    }
    return true;
}

class DailyResetTest : public ::testing::Test {
protected:
    QuestGame game;
    ObjectPooling* hub = game.hub;

    DailyResetTest() { SetClock(5); }

    // The daily panel, once every day is claimed, stamps its record when it starts.
    void StampDailyReward(int day) {
        SetClock(day, 9);
        hub->m_dailyRewardData.dayLast = engine::OS::Now().ToString();
        engine::PlayerPrefs::SetString(ObjectPooling::kDailyReward, engine::Json::Write(hub->m_dailyRewardData));
        engine::PlayerPrefs::Save();
    }
};

TEST_F(DailyResetTest, TheQuestsResetOnceOnEachNewCalendarDay) {
    game.OpenHome();
    Play(hub);
    // Later home starts that day keep the day's quests, login reward claimed or not.
    SetClock(5, 23, 59);
    game.OpenHome();
    EXPECT_EQ(Progress(hub, QuestVersus1Time), 1);
    EXPECT_EQ(hub->questData.GetQuestAchievementById(QuestSpin1Time)->missionState, Claimed);

    SetClock(6, 0, 1);
    game.OpenHome();
    EXPECT_TRUE(Untouched(hub));
    QuestCellView* row = questtest::RowOf<QuestCellView>(game.panel()->scrollQuest, QuestSpin1Time);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->txtProgress->text, "0/1");
    EXPECT_TRUE(row->objButtonGo_Claim_Claimed[0]->activeSelf());
    EXPECT_EQ(QuestGame::Stored(StaticValue::QuestData), engine::Json::Write(hub->questData));
    EXPECT_EQ(QuestGame::Stored(DailyQuestReset::kLastResetKey), engine::OS::Now().ToString());

    // The same day of the next month is another day too.
    Play(hub);
    SetClock(6, 12);
    game.OpenHome();
    EXPECT_EQ(Progress(hub, QuestVersus1Time), 1);
    SetClock(6, 12, 0, 4);
    game.OpenHome();
    EXPECT_TRUE(Untouched(hub));
}

TEST_F(DailyResetTest, TheDailyRewardRecordNeitherRepeatsNorStopsTheReset) {
    game.OpenHome();
    // Day 6 with the login reward still unclaimed: one reset, not one per home start.
    SetClock(6);
    game.OpenHome();
    Play(hub);
    game.OpenHome();
    EXPECT_EQ(Progress(hub, QuestVersus1Time), 1);
    // Day 7: the daily panel started first and stamped the day; the quests reset all the same.
    StampDailyReward(7);
    ASSERT_FALSE(hub->IsNewDay());
    Play(hub);
    game.OpenHome();
    EXPECT_TRUE(Untouched(hub));
}

TEST_F(DailyResetTest, AnUnreadableResetDayIsLoggedAndTheQuestsReset) {
    game.OpenHome();
    Play(hub);
    engine::PlayerPrefs::SetString(DailyQuestReset::kLastResetKey, "yesterday");
    enginetest::LogCapture log;
    game.OpenHome();
    EXPECT_TRUE(log.Contains("Daily quests: the last reset day \"yesterday\" is unreadable")) << log.All();
    EXPECT_TRUE(Untouched(hub));
    EXPECT_EQ(QuestGame::Stored(DailyQuestReset::kLastResetKey), engine::OS::Now().ToString());
}

TEST_F(DailyResetTest, QuestsWithNothingToResetAreNotWrittenAgain) {
    int writes = 0;
    RecordStore::SetWriteObserver([&writes](const std::string& key, const std::string&) {
        if (key == StaticValue::QuestData) ++writes;
    });
    game.OpenHome();
    RecordStore::SetWriteObserver(nullptr);
    EXPECT_EQ(writes, 0);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(DailyQuestReset::kLastResetKey));
}

// Each run is a process of its own: what the last one committed is all the next one finds.
TEST(DailyResetAcrossRuns, AKillAfterTheResetNeitherLosesTheDaysProgressNorResetsAgain) {
    enginetest::TempFolder profile;
    {
        QuestGame first(profile.path());
        SetClock(5);
        first.OpenHome();
        Play(first.hub);
        SetClock(6);
        first.OpenHome();
        ASSERT_TRUE(Untouched(first.hub));
        first.hub->questData.SetProgress(QuestVersus1Time, 1, false);
    }
    {
        QuestGame second(profile.path());
        SetClock(6, 18);
        second.OpenHome();
        EXPECT_EQ(Progress(second.hub, QuestVersus1Time), 1);
        EXPECT_EQ(Progress(second.hub, QuestCompleteAll), 0);
        SetClock(7);
        second.OpenHome();
        EXPECT_TRUE(Untouched(second.hub));
    }
}

}  // namespace
