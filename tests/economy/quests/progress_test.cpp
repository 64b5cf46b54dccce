/*
 * Checks the rules of the two goal lists directly on the hub's records, without loading the home
 * scene. Adding progress can turn a goal claimable, which also re-sorts its list; claiming marks
 * it and, for a quest, advances the goal to complete all. A quest has one target and one claim,
 * while an achievement has a tier at each multiple of its target and counts the tiers already
 * paid. Many tests end by comparing the stored text with the list written as JSON, so a change
 * made only in memory, or saved before the sort, would fail.
 */
#include <string>
#include <vector>

#include "core/hub/RecordStore.h"
#include "core/records/StaticValue.h"
#include "tests/economy/quests/QuestFixture.h"

namespace {

using enum QuestAchievementEnum;
using enum MissionState;
using questtest::Goal;
using questtest::Ids;
using questtest::QuestGame;

class QuestProgressTest : public ::testing::Test {
protected:
    // Declared first because the hub pointer and both list references below are taken from it. The
    // references name the hub's own lists, so they also see what a later load puts there.
    QuestGame game;
    ObjectPooling* hub = game.hub;
    DataQuestAchievement& quests = hub->questData;
    DataQuestAchievement& achievements = hub->achievementData;

    // The index is a place in the current order, not the order of insertion, and a sort can change
    // which goal it finds. An index past the end throws.
    QuestAchievementElement& At(DataQuestAchievement& list, size_t index) {
        return list.listQuestAchievementElement.at(index);
    }
};

TEST_F(QuestProgressTest, OnlyTheFirstEntryWithTheIdGrowsAndTheListIsSaved) {
    quests.listQuestAchievementElement = {Goal(QuestStory1Time, 5, 1), Goal(QuestVersus1Time, 5, 0),
                                          Goal(QuestVersus1Time, 5, 0)};
    // Takes the goal to 2 of 5, which is not enough to make it claimable, so the list is not
    // sorted. By share done it would otherwise pass the first goal, at 1 of 5, and the indexes
    // below would no longer fit.
    quests.SetProgress(QuestVersus1Time, 2, false);
    EXPECT_EQ(At(quests, 0).numberMissionComplete, 1);
    EXPECT_EQ(At(quests, 1).numberMissionComplete, 2);
    EXPECT_EQ(At(quests, 2).numberMissionComplete, 0);
    EXPECT_EQ(QuestGame::Stored(StaticValue::QuestData), engine::Json::Write(quests));

    achievements.listQuestAchievementElement = {Goal(AchieSpin30Time, 30), Goal(AchieSpin30Time, 30)};
    achievements.SetProgress(AchieSpin30Time, 4, false);
    EXPECT_EQ(At(achievements, 0).numberMissionComplete, 4);
    EXPECT_EQ(At(achievements, 1).numberMissionComplete, 0);
    EXPECT_EQ(QuestGame::Stored(StaticValue::AchievementData), engine::Json::Write(achievements));
}

// The state changes only from CannotClaim to CanClaim, once the sum reaches the target: 2 + 1 on a
// target of 3 does, 1 + 1 does not. Progress on a claimed quest must not reopen it, or it could be
// paid twice.
TEST_F(QuestProgressTest, AQuestTurnsClaimableAtItsTargetAndThenOnlyAccumulates) {
    struct Case {
        const char* name;
        float target, before, add;
        MissionState from, expected;
    };
    const Case cases[] = {
        {"short of the target", 3, 1, 1, CannotClaim, CannotClaim},
        {"at the target", 3, 2, 1, CannotClaim, CanClaim},
        {"a ten-spin on a target of 1", 1, 0, 10, CannotClaim, CanClaim},
        {"already claimable", 3, 3, 2, CanClaim, CanClaim},
        {"claimed stays claimed", 1, 1, 1, Claimed, Claimed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With a single goal in the list no sort can move it, so index 0 stays valid.
        quests.listQuestAchievementElement = {Goal(QuestSpin1Time, c.target, c.before, c.from)};
        quests.SetProgress(QuestSpin1Time, c.add, false);
        EXPECT_EQ(At(quests, 0).missionState, c.expected);
        // The surplus is kept rather than cut at the target: ten spins on a target of 1 are stored
        // as 10.
        EXPECT_EQ(At(quests, 0).numberMissionComplete, c.before + c.add);
    }
}

// What counts is the number of whole targets reached against the number paid. With a target of 10
// and two tiers paid, 25 + 4 = 29 still covers two and stays claimed, while 29 + 1 = 30 covers a
// third and turns claimable again.
TEST_F(QuestProgressTest, AnAchievementIsClaimableWhileAReachedTierIsUnpaid) {
    struct Case {
        const char* name;
        float done, received, add;
        MissionState from, expected;
    };
    const Case cases[] = {
        {"the first tier reached", 9, 0, 1, CannotClaim, CanClaim},
        {"short of the first tier", 8, 0, 1, CannotClaim, CannotClaim},
        {"paid tiers, the next not reached", 25, 2, 4, Claimed, Claimed},
        {"paid tiers, the next reached", 29, 2, 1, Claimed, CanClaim},
        {"a jump over several tiers", 0, 0, 35, CannotClaim, CanClaim},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        achievements.listQuestAchievementElement = {Goal(AchieVersus10Time, 10, c.done, c.from, c.received)};
        achievements.SetProgress(AchieVersus10Time, c.add, false);
        EXPECT_EQ(At(achievements, 0).missionState, c.expected);
        // Progress must leave the paid count alone; raising it here would make a tier count as
        // paid before it was claimed.
        EXPECT_EQ(At(achievements, 0).numberRewardReceived, c.received);
    }
}

TEST_F(QuestProgressTest, AGoalTurningClaimableMovesToTheTopKeepingTheOrderOfEqualKeys) {
    quests.listQuestAchievementElement = {Goal(QuestLoginGame, 2), Goal(QuestSpin1Time, 2), Goal(QuestStory1Time, 4, 3),
                                          Goal(QuestVersus1Time, 2)};
    quests.SetProgress(QuestVersus1Time, 2, false);
    // Claimable first; then 1/4 missing; the two untouched quests keep their order.
    EXPECT_EQ(Ids(quests), (std::vector<int>{5, 2, 0, 1}));
    EXPECT_EQ(QuestGame::Stored(StaticValue::QuestData), engine::Json::Write(quests));

    achievements.listQuestAchievementElement = {Goal(AchieLogin7Day, 7, 7, CanClaim), Goal(AchieSpin30Time, 10),
                                                Goal(AchieSpend100Gem, 10, 10, CanClaim)};
    // At 25 of 10 this goal has two unpaid tiers against one for each of the others, so it goes
    // first. Those two tie and keep their order, 8 before 15.
    achievements.SetProgress(AchieSpin30Time, 25, false);
    EXPECT_EQ(Ids(achievements), (std::vector<int>{16, 8, 15}));
}

// Builds 40 goals per list with only two different sort keys, one for even and one for odd
// positions, so each key is shared by 20 goals.
TEST_F(QuestProgressTest, ALongListKeepsTheOrderOfItsEqualKeysThroughEverySort) {
    // Long enough for an unstable sort to shuffle what it finds equal.
    std::vector<std::string> order;
    quests.listQuestAchievementElement.clear();
    achievements.listQuestAchievementElement.clear();
    for (int i = 0; i < 40; ++i) {
        auto quest = Goal(static_cast<QuestAchievementEnum>(i % 7), 2, static_cast<float>(i % 2));
        auto tier = Goal(static_cast<QuestAchievementEnum>(8 + i % 9), 10, static_cast<float>(10 * (i % 2)),
                         i % 2 ? CanClaim : CannotClaim);
        // The ids repeat, so the text carries the original position and is what tells equal goals
        // apart after the sort.
        quest.strContent = tier.strContent = "GOAL_" + std::to_string(i);
        quests.listQuestAchievementElement.push_back(quest);
        achievements.listQuestAchievementElement.push_back(tier);
    }
    // Collects the texts of one parity, and so of one sort key, in their current order. The number
    // starts at index 5, after "GOAL_".
    auto terms = [](const DataQuestAchievement& list, int parity) {
        std::vector<std::string> kept;
        for (const auto& goal : list.listQuestAchievementElement) {
            const int index = std::stoi(goal.strContent.substr(5));
            if (index % 2 == parity) kept.push_back(goal.strContent);
        }
        return kept;
    };
    // Compares the positions as numbers, since as text "GOAL_10" would come before "GOAL_9".
    auto ascending = [](const std::vector<std::string>& kept) {
        for (size_t i = 1; i < kept.size(); ++i) {
            if (std::stoi(kept[i - 1].substr(5)) > std::stoi(kept[i].substr(5))) return false;
        }
        return true;
    };
    quests.DoSortListQuest(false);
    achievements.DoSortListAchievement(false);
    for (int parity = 0; parity < 2; ++parity) {
        SCOPED_TRACE(parity);
        EXPECT_TRUE(ascending(terms(quests, parity)));
        EXPECT_TRUE(ascending(terms(achievements, parity)));
    }
    // Half done comes before nothing done; an unpaid tier before none.
    EXPECT_EQ(quests.listQuestAchievementElement.front().strContent, "GOAL_1");
    EXPECT_EQ(achievements.listQuestAchievementElement.front().strContent, "GOAL_1");
}

TEST_F(QuestProgressTest, AnIdTheListLacksChangesNothingAndIsLogged) {
    quests.listQuestAchievementElement = {Goal(QuestStory1Time, 1)};
    // Taken after the list was changed in memory but not saved. The two differ, so an unwanted
    // save would show up in the comparison below.
    const std::string stored = QuestGame::Stored(StaticValue::QuestData);
    enginetest::LogCapture log;
    quests.SetProgress(QuestBossHunt1Time, 1, true);
    EXPECT_EQ(At(quests, 0).numberMissionComplete, 0);
    EXPECT_EQ(QuestGame::Stored(StaticValue::QuestData), stored);
    EXPECT_TRUE(log.Contains("Quest progress: no goal 4")) << log.All();
}

// Three claims take the goal from 0 to 3 of 3, and it turns claimable only with the third.
TEST_F(QuestProgressTest, EachQuestClaimCountsOnceTowardsCompletingAll) {
    quests.listQuestAchievementElement = {Goal(QuestCompleteAll, 3), Goal(QuestSpin1Time, 1, 1, CanClaim),
                                          Goal(QuestStory1Time, 1, 1, CanClaim),
                                          Goal(QuestVersus1Time, 1, 1, CanClaim)};
    quests.SetClaim(QuestSpin1Time);
    quests.SetClaim(QuestStory1Time);
    // Looked up again for each check, because a sort moves the goals within the vector and a kept
    // pointer could end up on another one.
    EXPECT_EQ(quests.GetQuestAchievementById(QuestCompleteAll)->numberMissionComplete, 2);
    EXPECT_EQ(quests.GetQuestAchievementById(QuestCompleteAll)->missionState, CannotClaim);
    quests.SetClaim(QuestVersus1Time);
    EXPECT_EQ(quests.GetQuestAchievementById(QuestCompleteAll)->missionState, CanClaim);
    // Its own claim counts too, and it stays claimed.
    quests.SetClaim(QuestCompleteAll);
    const QuestAchievementElement* all = quests.GetQuestAchievementById(QuestCompleteAll);
    // Three quests plus its own claim make 4 on a target of 3. That last step must not turn the
    // goal back to claimable.
    EXPECT_EQ(all->numberMissionComplete, 4);
    EXPECT_EQ(all->missionState, Claimed);
    for (const auto& goal : quests.listQuestAchievementElement) EXPECT_EQ(goal.missionState, Claimed);
    EXPECT_EQ(QuestGame::Stored(StaticValue::QuestData), engine::Json::Write(quests));
}

// The goal to complete all counts quest claims only, so it stays at 0 of 7 here.
TEST_F(QuestProgressTest, AnAchievementClaimAddsNothingToTheQuests) {
    quests.listQuestAchievementElement = {Goal(QuestCompleteAll, 7)};
    achievements.listQuestAchievementElement = {Goal(AchieSpin30Time, 10, 10, CanClaim)};
    achievements.SetClaim(AchieSpin30Time);
    EXPECT_EQ(At(achievements, 0).missionState, Claimed);
    EXPECT_EQ(At(quests, 0).numberMissionComplete, 0);
    EXPECT_EQ(QuestGame::Stored(StaticValue::AchievementData), engine::Json::Write(achievements));
}

TEST_F(QuestProgressTest, TheResetClearsEveryQuestAndLeavesTheTiersPaid) {
    quests.listQuestAchievementElement = {Goal(QuestSpin1Time, 1, 1, Claimed), Goal(QuestStory1Time, 3, 2),
                                          Goal(QuestCompleteAll, 7, 7, CanClaim)};
    quests.ResetQuest();
    for (const auto& goal : quests.listQuestAchievementElement) {
        EXPECT_EQ(goal.numberMissionComplete, 0);
        EXPECT_EQ(goal.missionState, CannotClaim);
    }
    // Once cleared, the goals all tie and keep the order they had. Sorting by the old states would
    // have put the claimable 7 first and the claimed 1 last.
    EXPECT_EQ(Ids(quests), (std::vector<int>{1, 2, 7}));
    EXPECT_EQ(QuestGame::Stored(StaticValue::QuestData), engine::Json::Write(quests));
}

// A target of 0 or less is a data error: logged when the lists load, and taken as 1.
TEST_F(QuestProgressTest, ATargetOfZeroOrLessIsLoggedWhenTheListsLoadAndCountsAsOne) {
    DataQuestAchievement stored;
    stored.listQuestAchievementElement = {Goal(QuestStory1Time, 4), Goal(QuestSpin1Time, 0)};
    DataQuestAchievement storedTiers;
    storedTiers.listQuestAchievementElement = {Goal(AchieSpin30Time, -2)};
    // Goes through the store because the targets are checked on loading; assigning the lists
    // directly would skip that.
    RecordStore::Write(StaticValue::QuestData, engine::Json::Write(stored));
    RecordStore::Write(StaticValue::AchievementData, engine::Json::Write(storedTiers));
    {
        enginetest::LogCapture log;
        hub->LoadQuestData();
        hub->LoadAchievementData();
        EXPECT_TRUE(log.Contains("Quest data \"QuestData\": goal 1 has the target 0")) << log.All();
        EXPECT_TRUE(log.Contains("Quest data \"AchievementData\": goal 16 has the target -2")) << log.All();
        // One message for each bad target and none for the valid target of 4.
        EXPECT_EQ(log.Count("Quest data"), 2u) << log.All();
    }
    // Sort: the untouched quest with target 0 misses all of 1, more than the half of 2 missing.
    EXPECT_GT(DataQuestAchievement::SortQuest(quests.listQuestAchievementElement[1], Goal(QuestVersus1Time, 2, 1)), 0);
    // Progress: half a spin is half of 1; the other half completes it.
    quests.SetProgress(QuestSpin1Time, 0.5f, false);
    // Half of 1 is not enough. Were the stored 0 used as it is, any progress would already reach
    // it.
    EXPECT_EQ(quests.GetQuestAchievementById(QuestSpin1Time)->missionState, CannotClaim);
    quests.SetProgress(QuestSpin1Time, 0.5f, false);
    EXPECT_EQ(quests.GetQuestAchievementById(QuestSpin1Time)->missionState, CanClaim);
    // Turning claimable moved the quest from second place to first.
    EXPECT_EQ(Ids(quests), (std::vector<int>{1, 2}));
    // Tiers: three spins are three tiers of 1.
    achievements.SetProgress(AchieSpin30Time, 3, false);
    EXPECT_EQ(At(achievements, 0).missionState, CanClaim);
    // A negative result puts the first argument ahead: three unpaid tiers go before the two of the
    // other goal, at 2 of 1.
    EXPECT_EQ(DataQuestAchievement::SortAchievement(At(achievements, 0), Goal(AchieLogin7Day, 1, 2)), -1);
}

}  // namespace
